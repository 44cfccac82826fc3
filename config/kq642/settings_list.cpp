// The element list of the set request that Apply sends from the KQ642
// window, and whether the new settings need the device to restart. The
// window sends no DHCP or address, wireless-mode, WDS or SNMP element; its
// country and channel follow its eleven-country table. An access point adds
// its access list; every other role is shown and sent as a station.
#include "config/shared/settings_list.h"

#include <optional>
#include <span>

#include "config/kq642/fm_kq642.h"
#include "config/kq642/value_tables.h"

namespace config {
std::optional<size_t> TfmKQ642::BuildSettingsList(std::span<uint8_t> list) {
  ElementListWriter writer(list);
  // Any role but the access point is shown as a station, and sent as one.
  if (kq642::IsAccessPointRole(DevicePattern)) {
    AppendApSettings(writer);
  } else {
    AppendCommonSettings(writer);
  }
  return writer.Finish();
}

void TfmKQ642::AppendCommonSettings(ElementListWriter& list) {
  AppendRadioAndSecuritySettings(*this, list, {kq642::CountryCode, kq642::ChannelValue});
  AppendAdvancedSettings(*this, list);
}

void TfmKQ642::AppendApSettings(ElementListWriter& list) {
  AppendCommonSettings(list);
  AppendAccessListSettings(*this, list);
}

bool TfmKQ642::NeedsRestart() {
  return SettingsNeedRestart(*this);
}

}  // namespace config
