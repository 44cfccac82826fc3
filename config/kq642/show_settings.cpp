// Showing the opened device's settings: the lists filled once at creation,
// every control filled from the device-settings store each time the window
// shows, laid out for the device's role, and Undo, which shows the stored
// settings again. The window shows no web version, no DHCP or fixed
// addresses, no WDS and no SNMP settings.
#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/kq642/value_tables.h"
#include "config/shared/combo_fill.h"
#include "config/shared/control_looks.h"
#include "link/state/link_state.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
#include "shell/mac_text.h"
#include "shell/text_format.h"
#include "shell/version_block.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/misc/timer.h"

namespace config {
namespace {

using shell::DisplayText;
using shell::LangDisplayText;

// The access list holds at most this many addresses.
constexpr int kAccessListCapacity = 32;
constexpr int kStoredChannelCount = 13;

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
  const shell::ComboTextTable& texts = shell::ComboTexts();
  FillCombo(cbxWirelessMode, std::span(texts.wirelessModes).first(2));
  FillCombo(cbxNetworkType, texts.networkTypes);
  FillCombo(cbxMode, texts.bgModes);
  FillCombo(cbxRate, texts.transmitRates);
  FillCombo(cbxChannel, std::span(texts.channels).first(kStoredChannelCount));
  FillCombo(cbxCountry, CountryTexts(texts));
  FillCombo(cbxWepMode, texts.securityModes);
  FillCombo(cbxAuthType, texts.authenticationTypes);
}

void TfmKQ642::FormShow(vcl::TObject*) {
  Loading = 1;
  browser::OperationInProgress = 0;
  kq642::SuppressChanges = 0;
  SessionOpen = 0;
  ApplyWasEnabled = 0;
  browser::ConfigJustFetched = 0;
  kq642::HeartbeatLoggedIn = 0;
  browser::LoginGuard = 0;

  AdjustLayoutForModel(0);
  const char* roleKey =
      kq642::IsAccessPointRole(DevicePattern) ? "MAIN_TYPE_AP" : "MAIN_TYPE_STATION";
  lblInformation->SetCaption(LangDisplayText("KQ642_INFORMATION") + LangDisplayText(roleKey) +
                             LangDisplayText("KQ642_INFORMATION_GI"));
  lblConfApName->SetCaption(LangDisplayText(roleKey) + LangDisplayText("KQ642_NAME"));
  AdjustTreeForDevice();
  SessionOpen = 1;

  for (vcl::TCustomEdit* edit : std::initializer_list<vcl::TCustomEdit*>{
           edtLoadDir, edtFileDIR, edtNewPassword, edtConfirm, metMac}) {
    edit->SetText(QString());
  }
  if (!kq642::RefillOnly) {
    lvwStation->Items()->Clear();
    lvwApBrowser->Items()->Clear();
  }
  GreyButton(btnConnect);

  // The dependent lists are rebuilt for the stored settings; then the items
  // of the stored values are selected in them.
  cbxWirelessModeChange(this);
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  cbxChannel->SetItemIndex(kq642::ChannelItem(stored.channel, stored.country));
  SelectItemOrFirst(cbxWepMode, kq640::SecurityItem(stored.security));
  SelectItemOrFirst(cbxAuthType, kq640::AuthenticationItem(stored.authentication, stored.security,
                                                           cbxWirelessMode->ItemIndex()));
  SelectItemOrFirst(cbxRate, kq640::RateItem(stored.transmitRate));
  cbxWepModeChange(this);
  edtWPAPSK->SetText(QStringLiteral("********"));
  rgpDHCPClick(this);
  Loading = 0;

  if (!kq642::RefillOnly) {
    kq642::CurrentNode = kq642::FirstNode;
    kq642::PreviousNode = kq642::FirstNode;
    // A tree that has the first node selected already raises no change.
    if (tvwKQ642->Selected() == kq642::FirstNode) {
      tvwKQ642Change(tvwKQ642, kq642::FirstNode);
    } else {
      tvwKQ642->SetSelected(kq642::FirstNode);
    }
    SetWindowState(vcl::wsNormal);
  }
  // The wireless-mode row is never offered: the role decides the mode.
  AdjustLayoutForModel(1);
  ClearModified();
  kq642::RefillOnly = 0;
  HeartTimer->SetEnabled(true);
}

void TfmKQ642::ReloadControls() {
  LoadControlsFromSettings();
}

void TfmKQ642::LoadControlsFromSettings() {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;

  lblMacAddrText->SetCaption(DisplayText(shell::MacToText(stored.mac)));
  lblFwVerText->SetCaption(DisplayText(kq640::StoredText(stored.firmwareVersion)));
  lblBootVerText->SetCaption(DisplayText(kq640::StoredText(stored.bootVersion)));
  lblUtilityVer->SetCaption(LangDisplayText("KQ642_UTILITYVER"));
  lblUtilityVerText->SetCaption(DisplayText(
      kq640::UtilityVersionText(shell::ProductVersionText, kq640::OwnProgramFileTime())));
  ShowLinkStatus();

  const QString apName = DisplayText(kq640::StoredText(stored.apName));
  edtApName->SetText(apName);
  SetCaption(apName + DisplayText(shell::ModelCaptionText(devlink::CurrentModel)));

  cbxWirelessMode->SetItemIndex(kq642::WirelessModeItemOfRole(DevicePattern));
  cbxMacClone->SetChecked(stored.macClone != 0);
  cbxNetworkType->SetItemIndex(kq640::NetworkTypeItem(stored.networkType));
  edtESSID->SetText(DisplayText(kq640::StoredText(stored.essid)));
  cbxRate->SetItemIndex(kq640::RateItem(stored.transmitRate));
  cbxCountry->SetItemIndex(kq642::CountryItem(stored.country));
  cbxWepMode->SetItemIndex(kq640::SecurityItem(stored.security));
  cbxAuthType->SetItemIndex(kq640::AuthenticationItem(stored.authentication, stored.security,
                                                      cbxWirelessMode->ItemIndex()));
  rgpKeyFormat->SetItemIndex(kq640::KeyFormatItem(stored.keyFormat));
  rgpWEPKEY->SetItemIndex(kq640::DefaultKeyItem(stored.defaultKey));

  rgpAccessControl->SetItemIndex(kq640::AccessControlItem(stored.accessControl));
  lvwAccessControl->SetViewStyle(vcl::vsReport);
  lvwAccessControl->SetShowColumnHeaders(true);
  lvwAccessControl->Columns()->Clear();
  lvwAccessControl->Items()->Clear();
  const int width = lvwAccessControl->ClientWidth();
  vcl::TListColumn* number = lvwAccessControl->Columns()->Add();
  number->SetWidth(width / 4);
  number->SetCaption(LangDisplayText("KQ642_NO"));
  vcl::TListColumn* address = lvwAccessControl->Columns()->Add();
  address->SetWidth(width * 3 / 4);
  address->SetCaption(LangDisplayText("KQ642_AC_MACADDRESS"));
  // A device may report more addresses than the list can hold.
  const int count = std::min<int>(stored.accessListCount, kAccessListCapacity);
  for (int i = 0; i < count; ++i) {
    vcl::TListItem* row = lvwAccessControl->Items()->Add();
    row->SetCaption(QString::number(i + 1));
    row->SubItems()->Add(QString::fromStdString(shell::MacToText(stored.accessList[i])));
  }

  edtRTS->SetText(QString::number(stored.rtsThreshold));
  edtFrag->SetText(QString::number(stored.fragmentThreshold));
  edtBeacon->SetText(QString::number(stored.beaconInterval));
  edtDTIM->SetText(QString::number(stored.dtimPeriod));
  cbxPreamble->SetItemIndex(kq640::PreambleItem(stored.preamble));
  ckbProtect->SetChecked(stored.protection != 0);
  ckbHiddenAP->SetChecked(stored.hiddenAp != 0);
  ckbAnyIP->SetChecked(stored.anyIp != 0);
  edtDNSAddress->SetText(QString::fromStdString(kq640::ReversedDottedText(stored.anyIpDns)));
}

void TfmKQ642::bbnUndoClick(vcl::TObject* Sender) {
  HeartTimer->SetEnabled(false);
  kq642::RefillOnly = 1;
  FormShow(Sender);
  SelectItemOrFirst(cbxRate, kq640::RateItem(devlink::DeviceSettings.transmitRate));
  ClearModified();
  HeartTimer->SetEnabled(true);
}

}  // namespace config
