// Showing the opened device's settings: the lists filled once at creation,
// every control filled from the device-settings store each time the window
// shows, and Undo, which shows the stored settings again.
#include "config/shared/show_settings.h"

#include <iterator>
#include <optional>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
#include "link/state/link_state.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"

namespace config {

// Runs before any device's values are shown, so only what does not depend on the model belongs
// here; the rest is done in FormShow.
void TfmKQ640Plus::FormCreate(vcl::TObject*) {
  SetBorderStyle(vcl::bsSizeable);
  for (vcl::TGroupBox* page :
       {gbxInfGen, gbxConfGen, gbxConfEncry, gbxWdsMode, gbxConfAccessControl, gbxConfSNMP,
        gbxConfLog, gbxConfAdvanced, gbxTcpIpGen, gbxStatGen, gbxStatApBrowser, gbxFwUpgrade,
        gbxAdPassword, gbxLogout}) {
    page->SetCaption(QString());
  }
  ApplyLanguage();
  FillSettingLists(*this, shell::ComboTexts().countries);
}

void TfmKQ640Plus::FormShow(vcl::TObject*) {
  BeginShowing(*this);
  // The model is read anew at each showing, because the same window serves access points and
  // stations.
  const bool accessPoint = kq640::IsAccessPointModel(devlink::CurrentModel);
  AdjustLayoutForModel();
  lblInformation->SetCaption(
      shell::LangDisplayText(accessPoint ? "KQ640PLUS_INFORMATION1" : "KQ640PLUS_INFORMATION2"));
  lblConfApName->SetCaption(
      shell::LangDisplayText(accessPoint ? "KQ640PLUS_NAME1" : "KQ640PLUS_NAME2"));
  AdjustTreeForDevice();
  ShowStoredSettings(*this, kq640::ChannelItem);
  // For a station the layout pass runs a second time, after the stored values are in the controls,
  // so that the station layout has the last word over what showing them changed.
  if (!accessPoint) AdjustLayoutForModel();
  FinishShowing(*this);
}

void TfmKQ640Plus::LoadControlsFromSettings() {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  const bool accessPoint = kq640::IsAccessPointModel(devlink::CurrentModel);

  ShowDeviceIdentity(*this, "KQ640PLUS_UTILITYVER");
  lblWebVerText->SetCaption(shell::DisplayText(kq640::StoredText(stored.webVersion)));

  // The mode comes before the encryption settings because the numbering of the authentication
  // items depends on the wireless mode's item. A station model gets item 1 whatever is stored.
  cbxWirelessMode->SetItemIndex(kq640::WirelessModeItem(stored.wirelessMode, accessPoint));
  ShowRadioAndEncryptionSettings(*this, kq640::CountryItem(stored.country));

  // Stored 1 selects item 0 and stored 0 selects item 1; with any other value the group keeps the
  // choice it had.
  if (const std::optional<int> dhcp = kq640::DhcpItem(stored.dhcpClient)) {
    rgpDHCP->SetItemIndex(*dhcp);
  }
  // The static addresses are filled in even when DHCP is on, so they are already there if the user
  // turns it off.
  metIpAddress2->SetText(QString::fromStdString(kq640::DottedText(stored.fixedIp)));
  metSubnetMask2->SetText(QString::fromStdString(kq640::DottedText(stored.fixedMask)));
  metGateway2->SetText(QString::fromStdString(kq640::DottedText(stored.fixedGateway)));

  rgpWDSMode->SetItemIndex(kq640::WdsModeItem(stored.wdsMode));
  vcl::TEdit* const peers[] = {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4};
  // The four peers are shown in every WDS mode. An all-zero peer becomes an empty field, which the
  // checks before Apply accept as no peer.
  for (size_t i = 0; i < std::size(peers); ++i) {
    peers[i]->SetText(QString::fromStdString(kq640::WdsPeerText(stored.wdsPeers[i])));
  }
  ShowAccessList(*this, "KQ640PLUS_NO", "KQ640PLUS_AC_MACADDRESS");
  ShowAdvancedSettings(*this);

  ckbSNMP->SetChecked(stored.snmpAgent != 0);
  // The trap server is stored last part first, and AppendApSettings sends it in that order too;
  // the two places must stay in step.
  edtTrapServer->SetText(QString::fromStdString(kq640::ReversedDottedText(stored.trapServer)));
  edtReadOnly->SetText(shell::DisplayText(kq640::StoredText(stored.readCommunity)));
  edtReadWrite->SetText(shell::DisplayText(kq640::StoredText(stored.writeCommunity)));
  // The click handler is called directly, once the SNMP fields are filled, so that what it derives
  // from the check box fits the value just shown.
  ckbSNMPClick(this);
}

}  // namespace config
