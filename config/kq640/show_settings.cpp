// Showing the opened device's settings: the lists filled once at creation,
// every control filled from the device-settings store each time the window
// shows, and Undo, which shows the stored settings again.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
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

}  // namespace

void TfmKQ640Plus::FormCreate(vcl::TObject*) {
  SetBorderStyle(vcl::bsSizeable);
  for (vcl::TGroupBox* page :
       {gbxInfGen, gbxConfGen, gbxConfEncry, gbxWdsMode, gbxConfAccessControl, gbxConfSNMP,
        gbxConfLog, gbxConfAdvanced, gbxTcpIpGen, gbxStatGen, gbxStatApBrowser, gbxFwUpgrade,
        gbxAdPassword, gbxLogout}) {
    page->SetCaption(QString());
  }
  ApplyLanguage();
  const shell::ComboTextTable& texts = shell::ComboTexts();
  FillCombo(cbxWirelessMode, std::span(texts.wirelessModes).first(2));
  FillCombo(cbxNetworkType, texts.networkTypes);
  FillCombo(cbxMode, texts.bgModes);
  FillCombo(cbxRate, texts.transmitRates);
  FillCombo(cbxChannel, std::span(texts.channels).first(kStoredChannelCount));
  FillCombo(cbxCountry, texts.countries);
  FillCombo(cbxWepMode, texts.securityModes);
  FillCombo(cbxAuthType, texts.authenticationTypes);
}

void TfmKQ640Plus::FormShow(vcl::TObject*) {
  Loading = 1;
  browser::OperationInProgress = 0;
  kq640::SuppressChanges = 0;
  SessionOpen = 0;
  ApplyWasEnabled = 0;
  browser::ConfigJustFetched = 0;
  kq640::HeartbeatLoggedIn = 0;
  browser::LoginGuard = 0;

  const bool accessPoint = kq640::IsAccessPointModel(devlink::CurrentModel);
  AdjustLayoutForModel();
  lblInformation->SetCaption(
      LangDisplayText(accessPoint ? "KQ640PLUS_INFORMATION1" : "KQ640PLUS_INFORMATION2"));
  lblConfApName->SetCaption(LangDisplayText(accessPoint ? "KQ640PLUS_NAME1" : "KQ640PLUS_NAME2"));
  AdjustTreeForDevice();
  SessionOpen = 1;

  for (vcl::TCustomEdit* edit : std::initializer_list<vcl::TCustomEdit*>{
           edtLoadDir, edtFileDIR, edtNewPassword, edtConfirm, metMac}) {
    edit->SetText(QString());
  }
  if (!kq640::RefillOnly) {
    lvwStation->Items()->Clear();
    lvwApBrowser->Items()->Clear();
  }
  GreyButton(btnConnect);

  // The dependent lists are rebuilt for the stored settings; then the items
  // of the stored values are selected in them.
  cbxWirelessModeChange(this);
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  cbxChannel->SetItemIndex(kq640::ChannelItem(stored.channel, stored.country));
  SelectItemOrFirst(cbxWepMode, kq640::SecurityItem(stored.security));
  SelectItemOrFirst(cbxAuthType, kq640::AuthenticationItem(stored.authentication, stored.security,
                                                           cbxWirelessMode->ItemIndex()));
  SelectItemOrFirst(cbxRate, kq640::RateItem(stored.transmitRate));
  cbxWepModeChange(this);
  edtWPAPSK->SetText(QStringLiteral("********"));
  rgpDHCPClick(this);
  Loading = 0;

  if (!kq640::RefillOnly) {
    kq640::CurrentNode = kq640::FirstNode;
    kq640::PreviousNode = kq640::FirstNode;
    // A tree that has the first node selected already raises no change.
    if (tvwKQ640Plus->Selected() == kq640::FirstNode) {
      tvwKQ640PlusChange(tvwKQ640Plus, kq640::FirstNode);
    } else {
      tvwKQ640Plus->SetSelected(kq640::FirstNode);
    }
    SetWindowState(vcl::wsNormal);
  }
  if (!accessPoint) AdjustLayoutForModel();
  ClearModified();
  kq640::RefillOnly = 0;
  HeartTimer->SetEnabled(true);
}

void TfmKQ640Plus::ReloadControls() {
  LoadControlsFromSettings();
}

void TfmKQ640Plus::LoadControlsFromSettings() {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  const bool accessPoint = kq640::IsAccessPointModel(devlink::CurrentModel);

  lblMacAddrText->SetCaption(DisplayText(shell::MacToText(stored.mac)));
  lblFwVerText->SetCaption(DisplayText(kq640::StoredText(stored.firmwareVersion)));
  lblWebVerText->SetCaption(DisplayText(kq640::StoredText(stored.webVersion)));
  lblBootVerText->SetCaption(DisplayText(kq640::StoredText(stored.bootVersion)));
  lblUtilityVer->SetCaption(LangDisplayText("KQ640PLUS_UTILITYVER"));
  lblUtilityVerText->SetCaption(DisplayText(
      kq640::UtilityVersionText(shell::ProductVersionText, kq640::OwnProgramFileTime())));
  ShowLinkStatus();

  const QString apName = DisplayText(kq640::StoredText(stored.apName));
  edtApName->SetText(apName);
  SetCaption(apName + DisplayText(shell::ModelCaptionText(devlink::CurrentModel)));

  cbxWirelessMode->SetItemIndex(kq640::WirelessModeItem(stored.wirelessMode, accessPoint));
  cbxMacClone->SetChecked(stored.macClone != 0);
  cbxNetworkType->SetItemIndex(kq640::NetworkTypeItem(stored.networkType));
  edtESSID->SetText(DisplayText(kq640::StoredText(stored.essid)));
  cbxRate->SetItemIndex(kq640::RateItem(stored.transmitRate));
  cbxCountry->SetItemIndex(kq640::CountryItem(stored.country));
  cbxWepMode->SetItemIndex(kq640::SecurityItem(stored.security));
  cbxAuthType->SetItemIndex(kq640::AuthenticationItem(stored.authentication, stored.security,
                                                      cbxWirelessMode->ItemIndex()));
  rgpKeyFormat->SetItemIndex(kq640::KeyFormatItem(stored.keyFormat));
  rgpWEPKEY->SetItemIndex(kq640::DefaultKeyItem(stored.defaultKey));

  if (const std::optional<int> dhcp = kq640::DhcpItem(stored.dhcpClient)) {
    rgpDHCP->SetItemIndex(*dhcp);
  }
  metIpAddress2->SetText(QString::fromStdString(kq640::DottedText(stored.fixedIp)));
  metSubnetMask2->SetText(QString::fromStdString(kq640::DottedText(stored.fixedMask)));
  metGateway2->SetText(QString::fromStdString(kq640::DottedText(stored.fixedGateway)));

  rgpAccessControl->SetItemIndex(kq640::AccessControlItem(stored.accessControl));
  rgpWDSMode->SetItemIndex(kq640::WdsModeItem(stored.wdsMode));
  vcl::TEdit* const peers[] = {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4};
  for (size_t i = 0; i < std::size(peers); ++i) {
    peers[i]->SetText(QString::fromStdString(kq640::WdsPeerText(stored.wdsPeers[i])));
  }

  lvwAccessControl->SetViewStyle(vcl::vsReport);
  lvwAccessControl->SetShowColumnHeaders(true);
  lvwAccessControl->Columns()->Clear();
  lvwAccessControl->Items()->Clear();
  const int width = lvwAccessControl->ClientWidth();
  vcl::TListColumn* number = lvwAccessControl->Columns()->Add();
  number->SetWidth(width / 4);
  number->SetCaption(LangDisplayText("KQ640PLUS_NO"));
  vcl::TListColumn* address = lvwAccessControl->Columns()->Add();
  address->SetWidth(width * 3 / 4);
  address->SetCaption(LangDisplayText("KQ640PLUS_AC_MACADDRESS"));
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

  ckbSNMP->SetChecked(stored.snmpAgent != 0);
  edtTrapServer->SetText(QString::fromStdString(kq640::ReversedDottedText(stored.trapServer)));
  edtReadOnly->SetText(DisplayText(kq640::StoredText(stored.readCommunity)));
  edtReadWrite->SetText(DisplayText(kq640::StoredText(stored.writeCommunity)));
  ckbSNMPClick(this);
}

void TfmKQ640Plus::bbnUndoClick(vcl::TObject* Sender) {
  HeartTimer->SetEnabled(false);
  kq640::RefillOnly = 1;
  FormShow(Sender);
  SelectItemOrFirst(cbxRate, kq640::RateItem(devlink::DeviceSettings.transmitRate));
  ClearModified();
  HeartTimer->SetEnabled(true);
}

}  // namespace config
