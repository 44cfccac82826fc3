// The element tags of discovery, login, configuration and status values,
// with their lengths and encodings, and the tag list of a configuration read.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace devlink {

enum ElementTag : uint16_t {
  kTagMac = 1,
  kTagFirmwareVersion = 2,
  kTagMaker = 3,           // discovery
  kTagDiscoveryText4 = 4,  // discovery, never shown
  kTagModel = 5,           // discovery
  kTagDevicePattern = 7,   // discovery
  kTagDiscoveryText8 = 8,  // discovery, never shown
  kTagApName = 17,
  kTagWirelessMode = 18,
  kTagNetworkType = 19,
  kTagEssid = 20,
  kTagCountry = 21,
  kTagChannel = 22,
  kTagBgMode = 23,
  kTagTransmitRate = 24,
  kTagMacClone = 29,
  kTagSecurity = 33,
  kTagAuthentication = 34,
  kTagKeyFormat = 35,
  kTagDefaultKey = 36,
  kTagWepKey1 = 37,
  kTagWepKey2 = 38,
  kTagWepKey3 = 39,
  kTagWepKey4 = 40,
  kTagWpaPsk = 41,
  kTagAccessListCount = 49,
  kTagAccessControl = 50,
  kTagAccessList = 51,
  kTagWdsMode = 65,
  kTagElement66 = 66,  // asked for, its value unused
  kTagWdsPeers = 67,
  kTagDhcpClient = 81,
  kTagFixedIp = 82,
  kTagFixedMask = 83,
  kTagFixedGateway = 84,
  kTagCurrentIp = 85,
  kTagCurrentMask = 86,
  kTagCurrentGateway = 87,
  kTagStationState = 97,
  kTagCurrentChannel = 100,
  kTagLinkQuality = 102,
  kTagRtsThreshold = 129,
  kTagFragmentThreshold = 130,
  kTagBeaconInterval = 131,
  kTagDtimPeriod = 132,
  kTagPreamble = 133,
  kTagProtection = 134,
  kTagHiddenAp = 135,
  kTagAnyIp = 136,
  kTagAnyIpDns = 137,
  kTagSnmpAgent = 161,
  kTagTrapServer = 162,
  kTagReadCommunity = 163,
  kTagWriteCommunity = 164,
  kTagBootVersion = 259,
  kTagWebVersion = 260,
  kTagPassword = 0x1201,    // login password; in a set list the new password
  kTagDeviceName = 0x1202,  // discovery
  kTagLoginUser = 0x1203,
};

enum class ElementEncoding {
  kText,  // NUL-padded to the element length (discovery and login texts: no NUL)
  kByte,
  kOnOff,  // any non-zero value is on
  kU32Be,
  kU16Le,
  kAddress,         // IPv4, dotted order
  kReverseAddress,  // IPv4, last dotted part first
  kMac,
  kMacList,
  kWepKey,  // ASCII text or key bytes
  kUnused,
};

// Who puts the element into a set list.
enum class ElementSender {
  kCommon,        // both configuration windows
  kKq640,         // the KQ640 window only
  kPlusModels,    // the KQ640 window for "KQ640+" and "KQ640S+"
  kAccessPoints,  // as kPlusModels, and the KQ642 window of an access point
  kReadOnly,      // never sent
  kDiscovery,     // a discovery reply
  kLogin,         // a login request
};

struct ElementTagInfo {
  uint16_t tag;
  uint8_t length;  // the value length and DeviceSettings field size; 0 when it varies
  ElementEncoding encoding;
  ElementSender sender;
  const char* meaning;
};

std::span<const ElementTagInfo> ElementTagTable();
// The table entry of a tag, nullptr for a tag the table does not hold.
const ElementTagInfo* FindElementTagInfo(uint16_t tag);

// The tags read from a device when it is opened, 259 twice, ending with 0xFFFF.
inline constexpr std::array<uint16_t, 52> kConfigurationTagList = {
    1,   2,   259, 260, 259, 97,  102, 17,  18, 29, 19, 20, 22, 23,  24,  21,    33,  34,
    41,  35,  36,  37,  38,  39,  40,  65,  66, 67, 49, 50, 51, 129, 130, 131,   132, 133,
    134, 135, 136, 137, 161, 162, 163, 164, 81, 82, 83, 84, 85, 86,  87,  0xFFFF};

// The tags of the status poll of an open device, ending with 0xFFFF.
inline constexpr std::array<uint16_t, 5> kStatusPollTagList = {
    kTagLinkQuality, kTagStationState, kTagCurrentChannel, kTagWirelessMode, 0xFFFF};

}  // namespace devlink
