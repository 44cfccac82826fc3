// Showing the opened device's settings in the configuration windows: the
// lists filled at creation, the steps of each showing around the window's
// own layout, the controls filled from the device-settings store, and Undo.
// Templates over the window class, whose components both windows name
// alike; the unit state comes through UnitState() and the page tree through
// PageTree().
#pragma once

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
#include "config/shared/combo_fill.h"
#include "config/shared/control_looks.h"
#include "config/shared/window_unit_state.h"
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
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/misc/timer.h"

namespace config {

// The lists whose items stay, filled once at creation; the country list
// with the window's own countries.
template <class W>
void FillSettingLists(W& w, std::span<const std::string> countries) {
  constexpr size_t kStoredChannelCount = 13;
  const shell::ComboTextTable& texts = shell::ComboTexts();
  FillCombo(w.cbxWirelessMode, std::span(texts.wirelessModes).first(2));
  FillCombo(w.cbxNetworkType, texts.networkTypes);
  FillCombo(w.cbxMode, texts.bgModes);
  FillCombo(w.cbxRate, texts.transmitRates);
  FillCombo(w.cbxChannel, std::span(texts.channels).first(kStoredChannelCount));
  FillCombo(w.cbxCountry, countries);
  FillCombo(w.cbxWepMode, texts.securityModes);
  FillCombo(w.cbxAuthType, texts.authenticationTypes);
}

// The start of a showing: the window fills its controls (Loading) and holds
// no session, no operation and no login yet.
template <class W>
void BeginShowing(W& w) {
  WindowUnitState& unit = W::UnitState();
  w.Loading = 1;
  browser::OperationInProgress = 0;
  unit.SuppressChanges = 0;
  w.SessionOpen = 0;
  w.ApplyWasEnabled = 0;
  browser::ConfigJustFetched = 0;
  unit.HeartbeatLoggedIn = 0;
  browser::LoginGuard = 0;
}

// After the window's layout, page texts and tree: the session is open, the
// typed fields are emptied and the dependent lists rebuilt for the stored
// settings, whose items are then selected in them. `channelItem(channel,
// countryCode)` gives the channel item by the window's own countries. A
// first showing (not Undo) empties the AP browser and station lists and
// shows the first page in a normal window.
template <class W, class ChannelItem>
void ShowStoredSettings(W& w, ChannelItem channelItem) {
  WindowUnitState& unit = W::UnitState();
  w.SessionOpen = 1;

  for (vcl::TCustomEdit* edit : std::initializer_list<vcl::TCustomEdit*>{
           w.edtLoadDir, w.edtFileDIR, w.edtNewPassword, w.edtConfirm, w.metMac}) {
    edit->SetText(QString());
  }
  if (!unit.RefillOnly) {
    w.lvwStation->Items()->Clear();
    w.lvwApBrowser->Items()->Clear();
  }
  GreyButton(w.btnConnect);

  w.cbxWirelessModeChange(&w);
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  w.cbxChannel->SetItemIndex(channelItem(stored.channel, stored.country));
  SelectItemOrFirst(w.cbxWepMode, kq640::SecurityItem(stored.security));
  SelectItemOrFirst(w.cbxAuthType, kq640::AuthenticationItem(stored.authentication, stored.security,
                                                             w.cbxWirelessMode->ItemIndex()));
  SelectItemOrFirst(w.cbxRate, kq640::RateItem(stored.transmitRate));
  w.cbxWepModeChange(&w);
  w.edtWPAPSK->SetText(QStringLiteral("********"));
  w.rgpDHCPClick(&w);
  w.Loading = 0;

  if (!unit.RefillOnly) {
    unit.CurrentNode = unit.FirstNode;
    unit.PreviousNode = unit.FirstNode;
    // A tree that has the first node selected already raises no change.
    if (w.PageTree()->Selected() == unit.FirstNode) {
      w.ShowPageOfNode(unit.FirstNode);
    } else {
      w.PageTree()->SetSelected(unit.FirstNode);
    }
    w.SetWindowState(vcl::wsNormal);
  }
}

// The end of a showing: nothing is changed yet, and the heartbeat runs.
template <class W>
void FinishShowing(W& w) {
  w.ClearModified();
  W::UnitState().RefillOnly = 0;
  w.HeartTimer->SetEnabled(true);
}

// Undo shows the stored settings again without a new first page; the rate
// is selected once more after the lists are rebuilt.
template <class W>
void ShowStoredSettingsAgain(W& w, vcl::TObject* sender) {
  w.HeartTimer->SetEnabled(false);
  W::UnitState().RefillOnly = 1;
  w.FormShow(sender);
  SelectItemOrFirst(w.cbxRate, kq640::RateItem(devlink::DeviceSettings.transmitRate));
  w.ClearModified();
  w.HeartTimer->SetEnabled(true);
}

// The Information page's versions under the window's `utilityVersionKey`,
// the link status, and the device's name in its field and the title bar.
template <class W>
void ShowDeviceIdentity(W& w, std::string_view utilityVersionKey) {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  w.lblMacAddrText->SetCaption(shell::DisplayText(shell::MacToText(stored.mac)));
  w.lblFwVerText->SetCaption(shell::DisplayText(kq640::StoredText(stored.firmwareVersion)));
  w.lblBootVerText->SetCaption(shell::DisplayText(kq640::StoredText(stored.bootVersion)));
  w.lblUtilityVer->SetCaption(shell::LangDisplayText(utilityVersionKey));
  w.lblUtilityVerText->SetCaption(shell::DisplayText(
      kq640::UtilityVersionText(shell::ProductVersionText, kq640::OwnProgramFileTime())));
  w.ShowLinkStatus();

  const QString apName = shell::DisplayText(kq640::StoredText(stored.apName));
  w.edtApName->SetText(apName);
  w.SetCaption(apName + shell::DisplayText(shell::ModelCaptionText(devlink::CurrentModel)));
}

// The General and Encryption settings after the wireless-mode item, which
// each window takes from its own source; `countryItem` gives the item of
// the stored country in the window's own list.
template <class W>
void ShowRadioAndEncryptionSettings(W& w, int countryItem) {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  w.cbxMacClone->SetChecked(stored.macClone != 0);
  w.cbxNetworkType->SetItemIndex(kq640::NetworkTypeItem(stored.networkType));
  w.edtESSID->SetText(shell::DisplayText(kq640::StoredText(stored.essid)));
  w.cbxRate->SetItemIndex(kq640::RateItem(stored.transmitRate));
  w.cbxCountry->SetItemIndex(countryItem);
  w.cbxWepMode->SetItemIndex(kq640::SecurityItem(stored.security));
  w.cbxAuthType->SetItemIndex(kq640::AuthenticationItem(stored.authentication, stored.security,
                                                        w.cbxWirelessMode->ItemIndex()));
  w.rgpKeyFormat->SetItemIndex(kq640::KeyFormatItem(stored.keyFormat));
  w.rgpWEPKEY->SetItemIndex(kq640::DefaultKeyItem(stored.defaultKey));
}

// The access-control mode and the list, numbered, with the column titles of
// the window's keys.
template <class W>
void ShowAccessList(W& w, std::string_view numberKey, std::string_view addressKey) {
  // The access list holds at most this many addresses.
  constexpr int kAccessListCapacity = 32;
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  w.rgpAccessControl->SetItemIndex(kq640::AccessControlItem(stored.accessControl));
  vcl::TListView* list = w.lvwAccessControl;
  list->SetViewStyle(vcl::vsReport);
  list->SetShowColumnHeaders(true);
  list->Columns()->Clear();
  list->Items()->Clear();
  const int width = list->ClientWidth();
  vcl::TListColumn* number = list->Columns()->Add();
  number->SetWidth(width / 4);
  number->SetCaption(shell::LangDisplayText(numberKey));
  vcl::TListColumn* address = list->Columns()->Add();
  address->SetWidth(width * 3 / 4);
  address->SetCaption(shell::LangDisplayText(addressKey));
  // A device may report more addresses than the list can hold.
  const int count = std::min<int>(stored.accessListCount, kAccessListCapacity);
  for (int i = 0; i < count; ++i) {
    vcl::TListItem* row = list->Items()->Add();
    row->SetCaption(QString::number(i + 1));
    row->SubItems()->Add(QString::fromStdString(shell::MacToText(stored.accessList[i])));
  }
}

// The Advanced page's settings, Any IP with its DNS address included.
template <class W>
void ShowAdvancedSettings(W& w) {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  w.edtRTS->SetText(QString::number(stored.rtsThreshold));
  w.edtFrag->SetText(QString::number(stored.fragmentThreshold));
  w.edtBeacon->SetText(QString::number(stored.beaconInterval));
  w.edtDTIM->SetText(QString::number(stored.dtimPeriod));
  w.cbxPreamble->SetItemIndex(kq640::PreambleItem(stored.preamble));
  w.ckbProtect->SetChecked(stored.protection != 0);
  w.ckbHiddenAP->SetChecked(stored.hiddenAp != 0);
  w.ckbAnyIP->SetChecked(stored.anyIp != 0);
  w.edtDNSAddress->SetText(QString::fromStdString(kq640::ReversedDottedText(stored.anyIpDns)));
}

}  // namespace config
