/*
 * Copies a configuration reply, element by element, into the global DeviceSettings. The model gate
 * runs first and passes the list on to the unpacking, which can also be called directly without
 * the gate. A small reader looks up each tag and either copies raw bytes or converts a number to
 * host order. Field sizes come from the record itself, so changing a field's type there also
 * changes the length requested here.
 */
#include "link/settings/config_unpack.h"

#include <array>
#include <string_view>

#include "link/codec/byte_order.h"
#include "link/codec/element_list.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"

namespace devlink {
namespace {

// Whole texts are compared, so "KQ640" does not cover "KQ640S" and each variant needs its own
// entry.
constexpr std::string_view kConfigurableModels[] = {"KQ640", "KQ640S", "KQ640+", "KQ640S+",
                                                    "KQ642"};

// Views a field as raw bytes together with its size, for example 192 bytes for 32 MAC addresses.
// The field must be a real array or plain value: a pointer would give the pointer's own size.
template <typename Field>
std::span<uint8_t> FieldBytes(Field& field) {
  return {reinterpret_cast<uint8_t*>(&field), sizeof field};
}

// Reads every field as a field of exactly its element's length.
class ElementReader {
 public:
  ElementReader(std::span<const uint8_t> buffer, size_t length)
      : buffer_(buffer), length_(length) {}

  // Used for single bytes, MAC lists and IP addresses as well as texts, since it copies the bytes
  // in wire order without converting them.
  template <typename Field>
  void Text(uint16_t tag, Field& field) {
    GetElementText(FieldBytes(field), tag, buffer_, length_);
  }
  // Reads through a temporary so that a missing element leaves the field alone. The bytes 00 00 00
  // 36 (hex) give 54.
  void BigEndian32(uint16_t tag, uint32_t& field) {
    std::array<uint8_t, 4> bytes;
    if (GetElementText(bytes, tag, buffer_, length_)) field = ReadBe32(bytes.data());
  }
  // Low byte first: the bytes 2B 09 (hex) give 0x092B, which is 2347.
  void LittleEndian16(uint16_t tag, uint16_t& field) {
    std::array<uint8_t, 2> bytes;
    if (GetElementText(bytes, tag, buffer_, length_)) field = ReadLe16(bytes.data());
  }
  // The key format is read as a number in the PC's byte order (least
  // significant byte first) and turned from big-endian only when that is
  // above 1: so 00 00 00 01 and 01 00 00 00 both read as 1.
  void KeyFormat(uint32_t& field) {
    std::array<uint8_t, 4> bytes;
    if (!GetElementText(bytes, kTagKeyFormat, buffer_, length_)) return;
    // For 00 00 00 01 this gives 16777216, which is above 1, so the big-endian reading 1 is taken.
    // For 01 00 00 00 it gives 1 and is kept. Zero is the same both ways.
    const uint32_t hostOrder = ReadLe32(bytes.data());
    field = hostOrder > 1 ? ReadBe32(bytes.data()) : hostOrder;
  }

 private:
  std::span<const uint8_t> buffer_;
  size_t length_;
};

}  // namespace

void UnpackConfigReply(std::span<const uint8_t> buffer, size_t length) {
  for (std::string_view model : kConfigurableModels) {
    // Returning here ends the search, so the list is unpacked at most once.
    if (CurrentModel == model) return UnpackConfigElements(buffer, length);
  }
}

void UnpackConfigElements(std::span<const uint8_t> buffer, size_t length) {
  DeviceSettingsRecord& s = DeviceSettings;
  // The reader only refers to the buffer, which must stay valid until the last read below.
  ElementReader read(buffer, length);
  read.Text(kTagMac, s.mac);
  read.Text(kTagFirmwareVersion, s.firmwareVersion);
  read.Text(kTagWebVersion, s.webVersion);
  read.Text(kTagBootVersion, s.bootVersion);
  read.Text(kTagStationState, s.stationState);
  read.Text(kTagLinkQuality, s.linkQuality);
  read.Text(kTagApName, s.apName);
  read.Text(kTagWirelessMode, s.wirelessMode);
  read.Text(kTagMacClone, s.macClone);
  read.Text(kTagNetworkType, s.networkType);
  read.Text(kTagEssid, s.essid);
  read.Text(kTagChannel, s.channel);
  read.Text(kTagBgMode, s.bgMode);
  read.BigEndian32(kTagTransmitRate, s.transmitRate);
  read.BigEndian32(kTagCountry, s.country);
  read.Text(kTagSecurity, s.security);
  read.Text(kTagAuthentication, s.authentication);
  read.Text(kTagWpaPsk, s.wpaPsk);
  read.KeyFormat(s.keyFormat);
  read.Text(kTagDefaultKey, s.defaultKey);
  // Tags count the keys from 1 but the array from 0, matching defaultKey, which runs from 0 to 3.
  read.Text(kTagWepKey1, s.wepKeys[0]);
  read.Text(kTagWepKey2, s.wepKeys[1]);
  read.Text(kTagWepKey3, s.wepKeys[2]);
  read.Text(kTagWepKey4, s.wepKeys[3]);
  read.Text(kTagWdsMode, s.wdsMode);
  read.Text(kTagWdsPeers, s.wdsPeers);
  read.Text(kTagAccessListCount, s.accessListCount);
  read.Text(kTagAccessControl, s.accessControl);
  read.Text(kTagAccessList, s.accessList);
  read.LittleEndian16(kTagRtsThreshold, s.rtsThreshold);
  read.LittleEndian16(kTagFragmentThreshold, s.fragmentThreshold);
  read.LittleEndian16(kTagBeaconInterval, s.beaconInterval);
  read.Text(kTagDtimPeriod, s.dtimPeriod);
  read.Text(kTagPreamble, s.preamble);
  read.Text(kTagProtection, s.protection);
  read.Text(kTagHiddenAp, s.hiddenAp);
  read.Text(kTagAnyIp, s.anyIp);
  // This address and trapServer stay with the last dotted part first, while the fixed and current
  // addresses below are in dotted order. Code that shows or edits them must treat the two groups
  // differently.
  read.Text(kTagAnyIpDns, s.anyIpDns);
  read.Text(kTagSnmpAgent, s.snmpAgent);
  read.Text(kTagTrapServer, s.trapServer);
  read.Text(kTagReadCommunity, s.readCommunity);
  read.Text(kTagWriteCommunity, s.writeCommunity);
  read.Text(kTagDhcpClient, s.dhcpClient);
  read.Text(kTagFixedIp, s.fixedIp);
  read.Text(kTagFixedMask, s.fixedMask);
  read.Text(kTagFixedGateway, s.fixedGateway);
  read.Text(kTagCurrentIp, s.currentIp);
  read.Text(kTagCurrentMask, s.currentMask);
  read.Text(kTagCurrentGateway, s.currentGateway);
}

}  // namespace devlink
