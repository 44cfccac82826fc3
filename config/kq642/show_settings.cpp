// Showing the opened device's settings: the lists filled once at creation,
// every control filled from the device-settings store each time the window
// shows, laid out for the device's role, and Undo, which shows the stored
// settings again. The window shows no web version, no DHCP or fixed
// addresses, no WDS and no SNMP settings.
#include "config/shared/show_settings.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/kq642/value_tables.h"
#include "link/state/link_state.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"

namespace config {
namespace {

constexpr size_t ComboCountryIndex(std::string_view key) {
  return static_cast<size_t>(
      std::find(shell::kCountryKeys.begin(), shell::kCountryKeys.end(), key) -
      shell::kCountryKeys.begin());
}

constexpr bool EveryCountryHasAComboText() {
  for (std::string_view key : kq642::kCountryKeys) {
    if (ComboCountryIndex(key) >= shell::kCountryKeys.size()) return false;
  }
  return true;
}
static_assert(EveryCountryHasAComboText());

// The combo texts of this window's countries, in its table order.
std::vector<std::string> CountryTexts(const shell::ComboTextTable& texts) {
  std::vector<std::string> countries;
  for (std::string_view key : kq642::kCountryKeys) {
    countries.push_back(texts.countries[ComboCountryIndex(key)]);
  }
  return countries;
}

}  // namespace

void TfmKQ642::FormCreate(vcl::TObject*) {
  SetBorderStyle(vcl::bsSizeable);
  for (vcl::TGroupBox* page :
       {gbxInfGen, gbxConfGen, gbxConfEncry, gbxConfAccessControl, gbxConfLog, gbxConfAdvanced,
        gbxTcpIpGen, gbxStatGen, gbxStatApBrowser, gbxFwUpgrade, gbxAdPassword, gbxLogout}) {
    page->SetCaption(QString());
  }
  ApplyLanguage();
  FillSettingLists(*this, CountryTexts(shell::ComboTexts()));
}

void TfmKQ642::FormShow(vcl::TObject*) {
  BeginShowing(*this);
  AdjustLayoutForModel(0);
  const char* roleKey =
      kq642::IsAccessPointRole(DevicePattern) ? "MAIN_TYPE_AP" : "MAIN_TYPE_STATION";
  lblInformation->SetCaption(shell::LangDisplayText("KQ642_INFORMATION") +
                             shell::LangDisplayText(roleKey) +
                             shell::LangDisplayText("KQ642_INFORMATION_GI"));
  lblConfApName->SetCaption(shell::LangDisplayText(roleKey) + shell::LangDisplayText("KQ642_NAME"));
  AdjustTreeForDevice();
  ShowStoredSettings(*this, kq642::ChannelItem);
  // The wireless-mode row is never offered: the role decides the mode.
  AdjustLayoutForModel(1);
  FinishShowing(*this);
}

void TfmKQ642::LoadControlsFromSettings() {
  ShowDeviceIdentity(*this, "KQ642_UTILITYVER");
  cbxWirelessMode->SetItemIndex(kq642::WirelessModeItemOfRole(DevicePattern));
  ShowRadioAndEncryptionSettings(*this, kq642::CountryItem(devlink::DeviceSettings.country));
  ShowAccessList(*this, "KQ642_NO", "KQ642_AC_MACADDRESS");
  ShowAdvancedSettings(*this);
}

}  // namespace config
