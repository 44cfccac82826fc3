// The parts of the set request's element list that both configuration
// windows build alike from their controls, and whether the new settings need
// the device to restart. Texts go out NUL-padded to their element, the
// three radio thresholds least significant byte first.
//
// A list or radio group that shows no item (the device reported a value
// outside its table) sends the stored value back, so a setting the user did
// not touch never goes out as a value made from "no item".
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
#include "config/shared/element_list_writer.h"
#include "link/state/link_state.h"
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

inline constexpr uint8_t kNameLength = 34;
inline constexpr size_t kMacLength = 6;

// The bytes the user typed into the field.
std::string FieldBytes(const vcl::TCustomEdit* edit);
// The decimal value of a numeric field (0 when it holds none).
uint16_t DecimalField(const vcl::TEdit* field);

// The value a list with an item writes, or the stored value without one.
template <class Write>
uint8_t ItemOrStored(int item, uint8_t stored, Write write) {
  return item >= 0 ? static_cast<uint8_t>(write(item)) : stored;
}

// What the controls write for the settings that also decide a restart.
struct WrittenSettings {
  uint8_t wirelessMode;
  uint8_t networkType;
  uint8_t security;
  uint8_t authentication;
  uint32_t keyFormat;
};

template <class Window>
WrittenSettings ReadWrittenSettings(const Window& w) {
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

template <class Window>
vcl::TEdit* WepKeyField(const Window& w, int index) {
  vcl::TEdit* const keys[] = {w.edtKey1, w.edtKey2, w.edtKey3, w.edtKey4};
  return keys[index];
}

// The country item's code and the channel item's number by the window's
// country table.
struct CountryWriting {
  uint32_t (*countryCode)(int item);
  uint8_t (*channelValue)(int item, int countryItem);
};

// Name, network type, ESSID, channel, B/G mode, rate, country, new
// password, security, authentication, WPA-PSK, key format, default key and
// the four WEP keys (elements 17 to 40, in the order the device expects).
template <class Window>
void AppendRadioAndSecuritySettings(const Window& w, ElementListWriter& list,
                                    CountryWriting country) {
  constexpr uint8_t kPskLength = 66;
  constexpr uint8_t kWepKeyLength = 13;
  constexpr int kAdHocItem = 1;
  constexpr int kAsciiKeys = 0;
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  const WrittenSettings written = ReadWrittenSettings(w);

  list.PutText(kTagApName, kNameLength, FieldBytes(w.edtApName));
  list.PutByte(kTagNetworkType, written.networkType);
  const bool anyEssid = w.edtESSID->Text().toUpper() == QLatin1String("ANY") &&
                        w.cbxNetworkType->ItemIndex() != kAdHocItem;
  list.PutText(kTagEssid, kNameLength, anyEssid ? std::string() : FieldBytes(w.edtESSID));
  const int countryItem = w.cbxCountry->ItemIndex();
  if (w.cbxChannel->Enabled()) {
    list.PutByte(kTagChannel,
                 ItemOrStored(w.cbxChannel->ItemIndex(), stored.channel,
                              [&](int item) { return country.channelValue(item, countryItem); }));
  }
  if (w.cbxMode->Enabled()) {
    list.PutByte(kTagBgMode, ItemOrStored(w.cbxMode->ItemIndex(), stored.bgMode,
                                          [](int item) { return item; }));
  }
  if (w.cbxRate->Enabled()) list.PutBe32(kTagRate, kq640::RateCode(w.cbxRate->ItemIndex()));
  list.PutBe32(kTagCountry, country.countryCode(countryItem));
  // The new password is a secret: it goes into the list and nowhere else.
  const std::string password = FieldBytes(w.edtNewPassword);
  if (!password.empty()) list.PutText(kTagNewPassword, kNameLength, password);
  list.PutByte(kTagSecurity, written.security);
  if (w.cbxAuthType->Enabled()) list.PutByte(kTagAuthentication, written.authentication);
  const std::string psk = FieldBytes(w.edtWPAPSK);
  if (w.edtWPAPSK->Enabled() && shell::IsNotAllStars(psk)) {
    list.PutText(kTagWpaPsk, kPskLength, psk);
  }
  if (w.rgpKeyFormat->Enabled()) list.PutBe32(kTagKeyFormat, written.keyFormat);
  if (w.rgpWEPKEY->Enabled()) {
    list.PutByte(kTagDefaultKey, ItemOrStored(w.rgpWEPKEY->ItemIndex(), stored.defaultKey,
                                              [](int item) { return item; }));
  }
  if (w.rgpWEPKEY->Enabled() && w.rgpKeyFormat->Enabled()) {
    const bool ascii = w.rgpKeyFormat->ItemIndex() == kAsciiKeys;
    for (int i = 0; i < 4; ++i) {
      const std::string key = FieldBytes(WepKeyField(w, i));
      if (!shell::IsNotAllStars(key)) continue;
      const uint16_t tag = static_cast<uint16_t>(kTagFirstWepKey + i);
      if (ascii) {
        list.PutText(tag, kWepKeyLength, key);
      } else {
        list.PutBytes(tag, shell::HexTextToBytes(key));
      }
    }
  }
}

// RTS and fragmentation thresholds, beacon interval, DTIM period, preamble
// and protection (elements 129 to 134).
template <class Window>
void AppendAdvancedSettings(const Window& w, ElementListWriter& list) {
  list.PutLe16(kTagRtsThreshold, DecimalField(w.edtRTS));
  list.PutLe16(kTagFragmentThreshold, DecimalField(w.edtFrag));
  list.PutLe16(kTagBeaconInterval, DecimalField(w.edtBeacon));
  list.PutByte(kTagDtimPeriod, static_cast<uint8_t>(DecimalField(w.edtDTIM)));
  list.PutByte(kTagPreamble,
               ItemOrStored(w.cbxPreamble->ItemIndex(), devlink::DeviceSettings.preamble,
                            [](int item) { return item; }));
  if (w.ckbProtect->Visible() && w.ckbProtect->Enabled()) {
    list.PutByte(kTagProtection, w.ckbProtect->Checked() ? 1 : 0);
  }
}

// The access control, the number of rows and the rows (elements 50, 49 and
// 51), when the access control applies.
template <class Window>
void AppendAccessListSettings(const Window& w, ElementListWriter& list) {
  constexpr size_t kAccessListSlots = 32;
  if (!w.rgpAccessControl->Enabled()) return;
  list.PutByte(kTagAccessControl,
               ItemOrStored(w.rgpAccessControl->ItemIndex(), devlink::DeviceSettings.accessControl,
                            [](int item) { return item; }));
  // Element 51 has 32 slots; a longer list cannot be carried, and the count
  // must match the slots sent.
  vcl::TListItems* rows = w.lvwAccessControl->Items();
  const size_t count = std::min<size_t>(static_cast<size_t>(rows->Count()), kAccessListSlots);
  list.PutByte(kTagAccessListCount, static_cast<uint8_t>(count));
  std::array<uint8_t, kAccessListSlots * kMacLength> slots{};
  for (size_t i = 0; i < count; ++i) {
    vcl::TListItem* row = rows->Item(static_cast<int>(i));
    if (row->SubItems()->Count() < 1) continue;
    const shell::MacAddress mac = shell::TextToMac(shell::TypedBytes(row->SubItems()->Strings(0)));
    std::copy(mac.begin(), mac.end(), slots.begin() + i * kMacLength);
  }
  list.PutBytes(kTagAccessList, slots);
}

// Whether the settings differ from the store where the device must restart:
// the radio's mode, the network type of a station, the ESSID and the
// security with its keys.
template <class Window>
bool SettingsNeedRestart(const Window& w) {
  constexpr uint8_t kStationMode = 2;
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  const WrittenSettings written = ReadWrittenSettings(w);
  if (written.wirelessMode != stored.wirelessMode) return true;
  if (stored.wirelessMode == kStationMode && written.networkType != stored.networkType) return true;
  if (FieldBytes(w.edtESSID) != kq640::StoredText(stored.essid)) return true;
  if (written.security != stored.security) return true;
  if (w.cbxAuthType->Enabled() && written.authentication != stored.authentication) return true;
  if (w.edtWPAPSK->Enabled() && FieldBytes(w.edtWPAPSK) != kq640::StoredText(stored.wpaPsk)) {
    return true;
  }
  if (w.rgpKeyFormat->Enabled() && written.keyFormat != stored.keyFormat) return true;
  if (w.rgpWEPKEY->Enabled()) {
    for (int i = 0; i < 4; ++i) {
      if (FieldBytes(WepKeyField(w, i)) != kq640::StoredText(stored.wepKeys[i])) return true;
    }
  }
  return false;
}

}  // namespace config
