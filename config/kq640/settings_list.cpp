// The element list of the set request that Apply sends, built from the
// controls, and whether the new settings need the device to restart. Beside
// the parts shared with the KQ642 window: the DHCP client with the static
// addresses, and for the access-point models the wireless mode, WDS and
// SNMP. The trap server goes out last dotted part first.
#include "config/shared/settings_list.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/value_tables.h"
#include "shell/address_checks.h"

namespace config {
namespace {

constexpr size_t kWdsPeerCount = 4;
constexpr int kManualWdsItem = 2;

void PutAddress(ElementListWriter& list, uint16_t tag, uint32_t address, bool lastPartFirst) {
  std::array<uint8_t, 4> bytes = {
      static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
      static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)};
  if (lastPartFirst) std::reverse(bytes.begin(), bytes.end());
  list.PutBytes(tag, bytes);
}

}  // namespace

std::optional<size_t> TfmKQ640Plus::BuildSettingsList(std::span<uint8_t> list) {
  ElementListWriter writer(list);
  if (kq640::IsAccessPointModel(devlink::CurrentModel)) {
    AppendApSettings(writer);
  } else if (devlink::CurrentModel == "KQ640" || devlink::CurrentModel == "KQ640S") {
    AppendCommonSettings(writer);
  }
  return writer.Finish();
}

void TfmKQ640Plus::AppendCommonSettings(ElementListWriter& list) {
  AppendRadioAndSecuritySettings(*this, list, {kq640::CountryCode, kq640::ChannelValue});
  const uint8_t dhcp = kq640::DhcpValue(rgpDHCP->ItemIndex());
  list.PutByte(kTagDhcpClient, dhcp);
  if (dhcp == 0) {
    PutAddress(list, kTagFixedIp, shell::AddressValue(FieldBytes(metIpAddress2)), false);
    PutAddress(list, kTagFixedMask, shell::AddressValue(FieldBytes(metSubnetMask2)), false);
    PutAddress(list, kTagFixedGateway, shell::AddressValue(FieldBytes(metGateway2)), false);
  }
  AppendAdvancedSettings(*this, list);
}

void TfmKQ640Plus::AppendApSettings(ElementListWriter& list) {
  AppendCommonSettings(list);
  if (cbxWirelessMode->Enabled()) {
    list.PutByte(kTagWirelessMode, ReadWrittenSettings(*this).wirelessMode);
  }
  list.PutByte(kTagWdsMode, kq640::WdsModeValue(rgpWDSMode->ItemIndex()));
  if (rgpWDSMode->ItemIndex() == kManualWdsItem) {
    std::array<uint8_t, kWdsPeerCount * kMacLength> peers{};
    vcl::TEdit* const fields[] = {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4};
    for (size_t i = 0; i < kWdsPeerCount; ++i) {
      const shell::MacAddress mac = shell::TextToMac(FieldBytes(fields[i]));
      std::copy(mac.begin(), mac.end(), peers.begin() + i * kMacLength);
    }
    list.PutBytes(kTagWdsPeers, peers);
  }
  AppendAccessListSettings(*this, list);
  list.PutByte(kTagSnmpAgent, ckbSNMP->Checked() ? 1 : 0);
  if (ckbSNMP->Checked()) {
    PutAddress(list, kTagTrapServer, shell::AddressValue(FieldBytes(edtTrapServer)), true);
    list.PutText(kTagReadCommunity, kNameLength, FieldBytes(edtReadOnly));
    list.PutText(kTagWriteCommunity, kNameLength, FieldBytes(edtReadWrite));
  }
}

bool TfmKQ640Plus::NeedsRestart() {
  return SettingsNeedRestart(*this);
}

}  // namespace config
