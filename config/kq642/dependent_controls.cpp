// The controls that depend on others. The hidden wireless-mode list holds
// the device's role and decides which controls apply; the network type
// decides the security modes offered, the B/G mode the rates, the country
// the channels, and the security mode and key format the key fields. While
// the program fills the controls (Loading) the handlers only lay out and
// rebuild; a change by the user also marks the window and puts in the
// defaults of the new choice. While a device operation runs
// (SuppressChanges) the list handlers change nothing. The window has no WDS,
// SNMP or TCP/IP settings to lay out.
#include "config/shared/dependent_controls.h"

#include <span>

#include "config/kq640/settings_text.h"
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/kq642/value_tables.h"
#include "config/shared/combo_fill.h"
#include "config/shared/combo_text.h"
#include "config/shared/control_looks.h"
#include "config/shared/look_by_flag.h"
#include "config/shared/wep_key_mask.h"
#include "link/state/link_state.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"

namespace config {
namespace {

using shell::DisplayText;

constexpr int kAccessPointItem = 0;
constexpr int kStationItem = 1;
constexpr int kAdHocItem = 1;
constexpr int kBOnlyItem = 1;
constexpr int kDisabledSecurity = 0;
constexpr int kWpaPsk = 3;
constexpr int kAdHocChannel = 6;
constexpr int kRefreshGlyph = 6;
constexpr size_t kAdHocSecurityCount = 3;

}  // namespace

void TfmKQ642::cbxWirelessModeChange(vcl::TObject* Sender) {
  // The list is never offered to the user: it runs while the window is
  // filled, so it puts in no defaults of a new mode.
  if (kq642::SuppressChanges) return;
  const int authentication = cbxAuthType->ItemIndex();
  const bool accessPoint = cbxWirelessMode->ItemIndex() == kAccessPointItem;

  cbxMacClone->SetEnabled(!accessPoint);
  SetLook(cbxNetworkType, !accessPoint);
  if (accessPoint) {
    OpenControl(cbxChannel);
    cbxChannel->SetItemIndex(0);
  } else if (!ComboHasText(cbxChannel, ChannelText(kAdHocChannel))) {
    cbxChannel->SetItemIndex(0);
  }
  SetLook(cbxRate, !accessPoint);
  const std::span<const std::string> authTexts(shell::ComboTexts().authenticationTypes);
  FillCombo(cbxAuthType, accessPoint ? authTexts : authTexts.subspan(1));
  if (accessPoint) {
    rgpAccessControl->SetEnabled(true);
    rgpAccessControlClick(Sender);
  } else {
    rgpAccessControl->SetEnabled(false);
    GreyControl(metMac);
    GreyButton(btnAddMAC);
    GreyButton(btnDeleteMAC);
    GreyControl(lvwAccessControl);
  }
  // Only a station surveys its surroundings; only an access point lists
  // its stations.
  lvwApBrowser->SetEnabled(!accessPoint);
  if (accessPoint) {
    GreyButton(btnRefresh);
    OpenButton(bbnStaRefresh, kq642BtnImageList, kRefreshGlyph);
  } else {
    OpenButton(btnRefresh, kq642BtnImageList, kRefreshGlyph);
    GreyButton(bbnStaRefresh);
  }
  ckbProtect->SetVisible(accessPoint);
  ckbHiddenAP->SetEnabled(accessPoint);

  cbxAuthType->SetItemIndex(Loading ? authentication : 0);
  cbxNetworkTypeChange(Sender);

  const QString storedEssid = DisplayText(kq640::StoredText(devlink::DeviceSettings.essid));
  if (accessPoint) {
    edtESSID->SetText(Loading && !storedEssid.isEmpty() ? storedEssid : QStringLiteral("Wireless"));
  } else if (cbxWirelessMode->ItemIndex() == kStationItem) {
    if (!Loading || storedEssid.isEmpty()) edtESSID->SetText(QStringLiteral("ANY"));
  }
  kq642::InModeCascade = 0;
}

void TfmKQ642::cbxNetworkTypeChange(vcl::TObject* Sender) {
  if (kq642::SuppressChanges) return;
  if (!Loading) {
    // The radio parameters of the Advanced page keep their values.
    MarkModified();
    cbxWepMode->SetItemIndex(kDisabledSecurity);
    cbxWepModeChange(Sender);
    edtESSID->SetText(QStringLiteral("ANY"));
    cbxRate->SetItemIndex(0);
    cbxMacClone->SetChecked(true);
    kq642::InModeCascade = 1;
    cbxCountry->SetItemIndex(kq642::kUnitedStatesItem);
  }
  cbxMode->SetItemIndex(kq640::BgModeItem(devlink::DeviceSettings.bgMode));
  int security = cbxWepMode->ItemIndex();
  const std::span<const std::string> securityTexts(shell::ComboTexts().securityModes);
  if (cbxNetworkType->ItemIndex() == kAdHocItem) {
    OpenControl(cbxChannel);
    if (!Loading) cbxMode->SetItemIndex(kBOnlyItem);
    FillCombo(cbxWepMode, securityTexts.first(kAdHocSecurityCount));
    if (security == kWpaPsk) security = kDisabledSecurity;
    cbxWepMode->SetItemIndex(security);
    cbxWepModeChange(Sender);
    if (cbxNetworkType->Enabled()) {
      ckbAnyIP->SetEnabled(false);
      GreyControl(edtDNSAddress);
    }
  } else {
    GreyControl(cbxChannel);
    if (!Loading) cbxMode->SetItemIndex(0);
    FillCombo(cbxWepMode, securityTexts);
    cbxWepMode->SetItemIndex(security);
    if (cbxNetworkType->Enabled()) {
      ckbAnyIP->SetEnabled(true);
      ckbAnyIPClick(Sender);
    }
  }
  if (cbxWirelessMode->ItemIndex() != kStationItem) OpenControl(cbxChannel);
  cbxModeChange(Sender);
  cbxCountryChange(Sender);
  kq642::InModeCascade = 0;
}

void TfmKQ642::cbxWepModeChange(vcl::TObject* Sender) {
  SecurityModeChanged(*this, Sender);
}

void TfmKQ642::UpdateKeyFields() {
  UpdateWepKeyFields(*this);
}

void TfmKQ642::cbxModeChange(vcl::TObject*) {
  BgModeChanged(*this, kq640::kBOnlyRateCount);
}

void TfmKQ642::cbxCountryChange(vcl::TObject*) {
  CountryChanged(*this, kq642::CountryOfItem);
}

void TfmKQ642::rgpDHCPClick(vcl::TObject*) {
  // No page of this window shows the addresses: the radio group changes
  // nothing and marks nothing.
}

void TfmKQ642::rgpKeyFormatClick(vcl::TObject*) {
  KeyFormatChanged(*this);
}

void TfmKQ642::ckbAnyIPClick(vcl::TObject* Sender) {
  AnyIpChanged(*this, Sender);
}

void TfmKQ642::rgpAccessControlClick(vcl::TObject* Sender) {
  AccessControlChanged(*this, Sender);
}

void TfmKQ642::edtKey1KeyPress(vcl::TObject*, vcl::Char& Key) {
  FilterKeyCharacter(*this, Key);
}

void TfmKQ642::edtKey2KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  edtKey1KeyPress(Sender, Key);
}

void TfmKQ642::edtKey3KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  edtKey1KeyPress(Sender, Key);
}

void TfmKQ642::edtKey4KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  edtKey1KeyPress(Sender, Key);
}

void TfmKQ642::metIpAddress2KeyPress(vcl::TObject*, vcl::Char& Key) {
  if (Key == 13) metSubnetMask2->SetFocus();
}

void TfmKQ642::metSubnetMask2KeyPress(vcl::TObject*, vcl::Char& Key) {
  if (Key == 13) metGateway2->SetFocus();
}

}  // namespace config
