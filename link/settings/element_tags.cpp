/*
 * Describes each element tag of the enum in one constant table and lets other code list the table
 * or look up a tag. A row joins the tag to its value length, its encoding, the sender that may put
 * it into a packet, and a readable meaning. The data never changes after compilation, so lookups
 * need no set-up and can hand out pointers into the table. The configuration unpacking does not
 * consult it: that code takes lengths from the DeviceSettingsRecord fields, so a changed length
 * has to be made in both places.
 */
#include "link/settings/element_tags.h"

#include <algorithm>

namespace devlink {
namespace {

using E = ElementEncoding;
using S = ElementSender;

// Each tag has a single row, and the rows need no order because lookup scans them all. Lengths are
// in bytes and must equal the matching settings field: the access list is 32 x 6 = 192 and the WDS
// peers are 4 x 6 = 24. A length of 0 marks a value of varying size, and also tag 66, whose value
// is unused. The length is held in 8 bits, so a row above 255 would not compile. Readers must
// check for 0 before using a length as a buffer size.
constexpr ElementTagInfo kElementTags[] = {
    {kTagMac, 6, E::kMac, S::kReadOnly, "the device's MAC address"},
    {kTagFirmwareVersion, 40, E::kText, S::kReadOnly, "firmware version"},
    {kTagBootVersion, 32, E::kText, S::kReadOnly, "boot code version"},
    {kTagWebVersion, 40, E::kText, S::kReadOnly, "web interface version"},
    {kTagApName, 34, E::kText, S::kCommon, "access point name"},
    {kTagWirelessMode, 1, E::kByte, S::kPlusModels,
     "wireless mode: 1 access point, 2 station, 3 access point with repeating (WDS)"},
    {kTagMacClone, 1, E::kOnOff, S::kReadOnly, "MAC clone"},
    {kTagNetworkType, 1, E::kByte, S::kCommon, "network type: 1 infrastructure, 2 ad hoc"},
    {kTagEssid, 34, E::kText, S::kCommon, "ESSID"},
    {kTagChannel, 1, E::kByte, S::kCommon, "channel"},
    {kTagCurrentChannel, 1, E::kByte, S::kReadOnly, "current channel (status poll)"},
    {kTagBgMode, 1, E::kByte, S::kCommon, "B/G mode: 0 mixed, 1 802.11b only, 2 802.11g only"},
    {kTagTransmitRate, 4, E::kU32Be, S::kCommon, "transmit rate code"},
    {kTagCountry, 4, E::kU32Be, S::kCommon, "country or region, ISO 3166-1 numeric code"},
    {kTagSecurity, 1, E::kByte, S::kCommon, "security: 1 none, 2 WEP40, 3 WEP128, 4 WPA-PSK"},
    {kTagAuthentication, 1, E::kByte, S::kCommon,
     "authentication: 1 automatic, 2 open system, 3 shared key"},
    {kTagWpaPsk, 66, E::kText, S::kCommon, "WPA-PSK passphrase"},
    {kTagKeyFormat, 4, E::kU32Be, S::kCommon, "WEP key format: 1 ASCII, 0 hexadecimal"},
    {kTagDefaultKey, 1, E::kByte, S::kCommon, "default WEP key, 0 to 3"},
    {kTagWepKey1, 13, E::kWepKey, S::kCommon, "WEP key 1"},
    {kTagWepKey2, 13, E::kWepKey, S::kCommon, "WEP key 2"},
    {kTagWepKey3, 13, E::kWepKey, S::kCommon, "WEP key 3"},
    {kTagWepKey4, 13, E::kWepKey, S::kCommon, "WEP key 4"},
    {kTagAccessListCount, 1, E::kByte, S::kAccessPoints, "number of access list entries"},
    {kTagAccessControl, 1, E::kByte, S::kAccessPoints,
     "access control: 0 open, 1 allow the list, 2 deny the list"},
    {kTagAccessList, 192, E::kMacList, S::kAccessPoints, "access list: 32 MAC addresses"},
    {kTagWdsMode, 1, E::kByte, S::kPlusModels, "WDS mode: 0 off, 1 manual, 2 automatic"},
    {kTagElement66, 0, E::kUnused, S::kReadOnly, "asked for; its value is not used"},
    {kTagWdsPeers, 24, E::kMacList, S::kPlusModels, "the four WDS peer MAC addresses"},
    {kTagRtsThreshold, 2, E::kU16Le, S::kCommon, "RTS threshold"},
    {kTagFragmentThreshold, 2, E::kU16Le, S::kCommon, "fragmentation threshold"},
    {kTagBeaconInterval, 2, E::kU16Le, S::kCommon, "beacon interval"},
    {kTagDtimPeriod, 1, E::kByte, S::kCommon, "DTIM period"},
    {kTagPreamble, 1, E::kByte, S::kCommon, "preamble: 0, 1 or 2"},
    {kTagProtection, 1, E::kOnOff, S::kCommon, "protection"},
    {kTagHiddenAp, 1, E::kOnOff, S::kReadOnly, "hidden access point"},
    {kTagAnyIp, 1, E::kOnOff, S::kReadOnly, "any IP"},
    {kTagAnyIpDns, 4, E::kReverseAddress, S::kReadOnly, "DNS server address for any IP"},
    {kTagSnmpAgent, 1, E::kOnOff, S::kPlusModels, "SNMP agent"},
    {kTagTrapServer, 4, E::kReverseAddress, S::kPlusModels, "SNMP trap server"},
    {kTagReadCommunity, 34, E::kText, S::kPlusModels, "SNMP read-only community"},
    {kTagWriteCommunity, 34, E::kText, S::kPlusModels, "SNMP read-write community"},
    {kTagDhcpClient, 1, E::kByte, S::kKq640, "DHCP client: 1 on, 0 off"},
    {kTagFixedIp, 4, E::kAddress, S::kKq640, "fixed IP address"},
    {kTagFixedMask, 4, E::kAddress, S::kKq640, "fixed subnet mask"},
    {kTagFixedGateway, 4, E::kAddress, S::kKq640, "fixed gateway"},
    {kTagCurrentIp, 4, E::kAddress, S::kReadOnly, "current IP address"},
    {kTagCurrentMask, 4, E::kAddress, S::kReadOnly, "current subnet mask"},
    {kTagCurrentGateway, 4, E::kAddress, S::kReadOnly, "current gateway"},
    {kTagLinkQuality, 1, E::kByte, S::kReadOnly, "link quality, 0 to 80"},
    {kTagStationState, 1, E::kByte, S::kReadOnly,
     "station state: 1 connected, 2 disconnected, 3 scanning, 4 starting"},
    {kTagMaker, 0, E::kText, S::kDiscovery, "maker text, below 80 bytes"},
    {kTagDiscoveryText4, 0, E::kText, S::kDiscovery, "a discovery text, never shown"},
    {kTagModel, 0, E::kText, S::kDiscovery, "model text, below 80 bytes"},
    {kTagDevicePattern, 1, E::kByte, S::kDiscovery,
     "device pattern: 1 access point, 2 station, 3 not configurable"},
    {kTagDeviceName, 0, E::kText, S::kDiscovery, "device name, below 80 bytes"},
    {kTagDiscoveryText8, 0, E::kText, S::kDiscovery, "a discovery text, never shown"},
    {kTagLoginUser, 0, E::kText, S::kLogin, "login user name"},
    {kTagPassword, 34, E::kText, S::kCommon,
     "login password (its text length); in a set list the new password"},
};

}  // namespace

// The span refers to static storage, so it stays valid for the whole run and callers need not copy
// or free anything.
std::span<const ElementTagInfo> ElementTagTable() {
  return kElementTags;
}

// Takes a plain number, not the enum, so that tags straight from a packet can be looked up. Tag 22
// yields the channel row with length 1. The list end mark 0xFFFF has no row and yields nullptr, so
// callers must test the result before using it.
const ElementTagInfo* FindElementTagInfo(uint16_t tag) {
  // A linear search is enough for a table of this size. Should a tag ever be entered twice, the
  // first row would win and the second would never be found.
  const auto* found = std::find_if(std::begin(kElementTags), std::end(kElementTags),
                                   [tag](const ElementTagInfo& info) { return info.tag == tag; });
  // The end pointer lies past the last row and must not be read, so it is turned into nullptr
  // here.
  return found == std::end(kElementTags) ? nullptr : found;
}

}  // namespace devlink
