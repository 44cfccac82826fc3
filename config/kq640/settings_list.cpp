// The element list of the set request that Apply sends, built from the
// controls, and whether the new settings need the device to restart. Texts
// go out NUL-padded to their element, the three radio thresholds least
// significant byte first, the trap server last dotted part first.
//
// A list or radio group that shows no item (the device reported a value
// outside its table) sends the stored value back, so a setting the user did
// not touch never goes out as a value made from "no item".
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
#include "config/shared/element_list_writer.h"
#include "link/state/link_state.h"
#include "shell/address_checks.h"
#include "shell/display_text.h"
#include "shell/key_text.h"
#include "shell/mac_text.h"
#include "shell/text_checks.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"

namespace config {
namespace {

// Element tags of the set request.
enum SettingTag : uint16_t {
  kTagApName = 17,
  kTagWirelessMode = 18,
  kTagNetworkType = 19,
  kTagEssid = 20,
  kTagCountry = 21,
  kTagChannel = 22,
  kTagBgMode = 23,
  kTagRate = 24,
  kTagSecurity = 33,
  kTagAuthentication = 34,
  kTagKeyFormat = 35,
  kTagDefaultKey = 36,
  kTagFirstWepKey = 37,
  kTagWpaPsk = 41,
  kTagAccessListCount = 49,
  kTagAccessControl = 50,
  kTagAccessList = 51,
  kTagWdsMode = 65,
  kTagWdsPeers = 67,
  kTagDhcpClient = 81,
  kTagFixedIp = 82,
  kTagFixedMask = 83,
  kTagFixedGateway = 84,
  kTagRtsThreshold = 129,
  kTagFragmentThreshold = 130,
  kTagBeaconInterval = 131,
  kTagDtimPeriod = 132,
  kTagPreamble = 133,
  kTagProtection = 134,
  kTagSnmpAgent = 161,
  kTagTrapServer = 162,
  kTagReadCommunity = 163,
  kTagWriteCommunity = 164,
  kTagNewPassword = 0x1201,
};

constexpr uint8_t kNameLength = 34;
constexpr uint8_t kPskLength = 66;
constexpr uint8_t kWepKeyLength = 13;
constexpr size_t kAccessListSlots = 32;
constexpr size_t kMacLength = 6;
constexpr size_t kWdsPeerCount = 4;

constexpr int kAdHocItem = 1;
constexpr int kAsciiKeys = 0;
constexpr int kManualWdsItem = 2;
constexpr uint8_t kStationMode = 2;

std::string Bytes(const vcl::TCustomEdit* edit) {
  return shell::TypedBytes(edit->Text());
}

// The value a list with an item writes, or the stored value without one.
template <class Write>
uint8_t ItemOrStored(int item, uint8_t stored, Write write) {
  return item >= 0 ? static_cast<uint8_t>(write(item)) : stored;
}

uint16_t FieldValue(const vcl::TEdit* field) {
  return static_cast<uint16_t>(kq640::DecimalFieldValue(Bytes(field)).value_or(0));
}

void PutAddress(ElementListWriter& list, uint16_t tag, uint32_t address, bool lastPartFirst) {
  std::array<uint8_t, 4> bytes = {
      static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
      static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)};
  if (lastPartFirst) std::reverse(bytes.begin(), bytes.end());
  list.PutBytes(tag, bytes);
}

// What the controls write for the settings that also decide a restart.
struct WrittenSettings {
  uint8_t wirelessMode;
  uint8_t networkType;
  uint8_t security;
  uint8_t authentication;
  uint32_t keyFormat;
};

WrittenSettings ReadWritten(const TfmKQ640Plus& w) {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  const int modeItem = w.cbxWirelessMode->ItemIndex();
  return {
      ItemOrStored(modeItem, stored.wirelessMode, kq640::WirelessModeValue),
      ItemOrStored(w.cbxNetworkType->ItemIndex(), stored.networkType, kq640::NetworkTypeValue),
      ItemOrStored(w.cbxWepMode->ItemIndex(), stored.security, kq640::SecurityValue),
      ItemOrStored(w.cbxAuthType->ItemIndex(), stored.authentication,
                   [modeItem](int item) { return kq640::AuthenticationValue(item, modeItem); }),
      kq640::KeyFormatValue(w.rgpKeyFormat->ItemIndex()),
  };
}

vcl::TEdit* WepKeyField(const TfmKQ640Plus& w, int index) {
  vcl::TEdit* const keys[] = {w.edtKey1, w.edtKey2, w.edtKey3, w.edtKey4};
  return keys[index];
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
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  const WrittenSettings written = ReadWritten(*this);

  list.PutText(kTagApName, kNameLength, Bytes(edtApName));
  list.PutByte(kTagNetworkType, written.networkType);
  const std::string essid = Bytes(edtESSID);
  const bool anyEssid = edtESSID->Text().toUpper() == QLatin1String("ANY") &&
                        cbxNetworkType->ItemIndex() != kAdHocItem;
  list.PutText(kTagEssid, kNameLength, anyEssid ? std::string() : essid);
  const int countryItem = cbxCountry->ItemIndex();
  if (cbxChannel->Enabled()) {
    list.PutByte(kTagChannel, ItemOrStored(cbxChannel->ItemIndex(), stored.channel, [&](int item) {
                   return kq640::ChannelValue(item, countryItem);
                 }));
  }
  if (cbxMode->Enabled()) {
    list.PutByte(kTagBgMode,
                 ItemOrStored(cbxMode->ItemIndex(), stored.bgMode, [](int item) { return item; }));
  }
  if (cbxRate->Enabled()) list.PutBe32(kTagRate, kq640::RateCode(cbxRate->ItemIndex()));
  list.PutBe32(kTagCountry, kq640::CountryCode(countryItem));
  // The new password is a secret: it goes into the list and nowhere else.
  const std::string password = Bytes(edtNewPassword);
  if (!password.empty()) list.PutText(kTagNewPassword, kNameLength, password);
  list.PutByte(kTagSecurity, written.security);
  if (cbxAuthType->Enabled()) list.PutByte(kTagAuthentication, written.authentication);
  const std::string psk = Bytes(edtWPAPSK);
  if (edtWPAPSK->Enabled() && shell::IsNotAllStars(psk)) list.PutText(kTagWpaPsk, kPskLength, psk);
  if (rgpKeyFormat->Enabled()) list.PutBe32(kTagKeyFormat, written.keyFormat);
  if (rgpWEPKEY->Enabled()) {
    list.PutByte(kTagDefaultKey, ItemOrStored(rgpWEPKEY->ItemIndex(), stored.defaultKey,
                                              [](int item) { return item; }));
  }
  if (rgpWEPKEY->Enabled() && rgpKeyFormat->Enabled()) {
    const bool ascii = rgpKeyFormat->ItemIndex() == kAsciiKeys;
    for (int i = 0; i < 4; ++i) {
      const std::string key = Bytes(WepKeyField(*this, i));
      if (!shell::IsNotAllStars(key)) continue;
      const uint16_t tag = static_cast<uint16_t>(kTagFirstWepKey + i);
      if (ascii) {
        list.PutText(tag, kWepKeyLength, key);
      } else {
        list.PutBytes(tag, shell::HexTextToBytes(key));
      }
    }
  }
  const uint8_t dhcp = kq640::DhcpValue(rgpDHCP->ItemIndex());
  list.PutByte(kTagDhcpClient, dhcp);
  if (dhcp == 0) {
    PutAddress(list, kTagFixedIp, shell::AddressValue(Bytes(metIpAddress2)), false);
    PutAddress(list, kTagFixedMask, shell::AddressValue(Bytes(metSubnetMask2)), false);
    PutAddress(list, kTagFixedGateway, shell::AddressValue(Bytes(metGateway2)), false);
  }
  list.PutLe16(kTagRtsThreshold, FieldValue(edtRTS));
  list.PutLe16(kTagFragmentThreshold, FieldValue(edtFrag));
  list.PutLe16(kTagBeaconInterval, FieldValue(edtBeacon));
  list.PutByte(kTagDtimPeriod, static_cast<uint8_t>(FieldValue(edtDTIM)));
  list.PutByte(kTagPreamble, ItemOrStored(cbxPreamble->ItemIndex(), stored.preamble,
                                          [](int item) { return item; }));
  if (ckbProtect->Visible() && ckbProtect->Enabled()) {
    list.PutByte(kTagProtection, ckbProtect->Checked() ? 1 : 0);
  }
}

void TfmKQ640Plus::AppendApSettings(ElementListWriter& list) {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  AppendCommonSettings(list);
  if (cbxWirelessMode->Enabled()) list.PutByte(kTagWirelessMode, ReadWritten(*this).wirelessMode);
  list.PutByte(kTagWdsMode, kq640::WdsModeValue(rgpWDSMode->ItemIndex()));
  if (rgpWDSMode->ItemIndex() == kManualWdsItem) {
    std::array<uint8_t, kWdsPeerCount * kMacLength> peers{};
    vcl::TEdit* const fields[] = {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4};
    for (size_t i = 0; i < kWdsPeerCount; ++i) {
      const shell::MacAddress mac = shell::TextToMac(Bytes(fields[i]));
      std::copy(mac.begin(), mac.end(), peers.begin() + i * kMacLength);
    }
    list.PutBytes(kTagWdsPeers, peers);
  }
  if (rgpAccessControl->Enabled()) {
    list.PutByte(kTagAccessControl,
                 ItemOrStored(rgpAccessControl->ItemIndex(), stored.accessControl,
                              [](int item) { return item; }));
    // Element 51 has 32 slots; a longer list cannot be carried, and the count
    // must match the slots sent.
    vcl::TListItems* rows = lvwAccessControl->Items();
    const size_t count = std::min<size_t>(static_cast<size_t>(rows->Count()), kAccessListSlots);
    list.PutByte(kTagAccessListCount, static_cast<uint8_t>(count));
    std::array<uint8_t, kAccessListSlots * kMacLength> slots{};
    for (size_t i = 0; i < count; ++i) {
      vcl::TListItem* row = rows->Item(static_cast<int>(i));
      if (row->SubItems()->Count() < 1) continue;
      const shell::MacAddress mac =
          shell::TextToMac(shell::TypedBytes(row->SubItems()->Strings(0)));
      std::copy(mac.begin(), mac.end(), slots.begin() + i * kMacLength);
    }
    list.PutBytes(kTagAccessList, slots);
  }
  list.PutByte(kTagSnmpAgent, ckbSNMP->Checked() ? 1 : 0);
  if (ckbSNMP->Checked()) {
    PutAddress(list, kTagTrapServer, shell::AddressValue(Bytes(edtTrapServer)), true);
    list.PutText(kTagReadCommunity, kNameLength, Bytes(edtReadOnly));
    list.PutText(kTagWriteCommunity, kNameLength, Bytes(edtReadWrite));
  }
}

bool TfmKQ640Plus::NeedsRestart() {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  const WrittenSettings written = ReadWritten(*this);
  if (written.wirelessMode != stored.wirelessMode) return true;
  if (stored.wirelessMode == kStationMode && written.networkType != stored.networkType) return true;
  if (Bytes(edtESSID) != kq640::StoredText(stored.essid)) return true;
  if (written.security != stored.security) return true;
  if (cbxAuthType->Enabled() && written.authentication != stored.authentication) return true;
  if (edtWPAPSK->Enabled() && Bytes(edtWPAPSK) != kq640::StoredText(stored.wpaPsk)) return true;
  if (rgpKeyFormat->Enabled() && written.keyFormat != stored.keyFormat) return true;
  if (rgpWEPKEY->Enabled()) {
    for (int i = 0; i < 4; ++i) {
      if (Bytes(WepKeyField(*this, i)) != kq640::StoredText(stored.wepKeys[i])) return true;
    }
  }
  return false;
}

}  // namespace config
