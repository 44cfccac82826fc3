// The controls that depend on others: the wireless mode decides which
// controls apply, the network type the security modes offered, the B/G mode
// the rates, the country the channels, and the security mode and key format
// the key fields. While the program fills the controls (Loading) the
// handlers only lay out and rebuild; a change by the user also marks the
// window and puts in the defaults of the new choice. While a device
// operation runs (SuppressChanges) the list handlers change nothing.
#include "config/shared/dependent_controls.h"

#include <initializer_list>
#include <span>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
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
#include "vcl/misc/image_list.h"

namespace config {
namespace {

using shell::DisplayText;

constexpr int kAccessPointItem = 0;
constexpr int kStationItem = 1;
constexpr int kAdHocItem = 1;
constexpr int kBOnlyItem = 1;
constexpr int kDisabledSecurity = 0;
constexpr int kWpaPsk = 3;
constexpr int kManualWds = 2;
constexpr int kOpenAccess = 0;
constexpr int kDhcpEnabled = 0;
constexpr int kDefaultPreamble = 2;
constexpr int kAdHocChannel = 6;
constexpr int kRefreshGlyph = 6;
constexpr int kSaveGlyph = 8;
constexpr int kLoadGlyph = 9;
constexpr size_t kAdHocSecurityCount = 3;

// The defaults of the Advanced page that a new wireless mode or network type
// brings.
void PutRadioDefaults(vcl::TEdit* rts, vcl::TEdit* frag, vcl::TEdit* dtim, vcl::TEdit* beacon,
                      vcl::TComboBox* preamble) {
  rts->SetText(QStringLiteral("2347"));
  frag->SetText(QStringLiteral("2346"));
  dtim->SetText(QStringLiteral("1"));
  beacon->SetText(QStringLiteral("100"));
  preamble->SetItemIndex(kDefaultPreamble);
}

}  // namespace

void TfmKQ640Plus::cbxWirelessModeChange(vcl::TObject* Sender) {
  if (kq640::SuppressChanges) return;
  if (!Loading) {
    MarkModified();
    kq640::InModeCascade = 1;
    if (cbxWirelessMode->ItemIndex() == kStationItem) {
      cbxMacClone->SetChecked(true);
    } else {
      cbxNetworkType->SetItemIndex(0);
    }
    cbxCountry->SetItemIndex(kq640::kUnitedStatesItem);
    rgpAccessControl->SetItemIndex(kOpenAccess);
    rgpAccessControlClick(Sender);
    rgpWDSMode->SetItemIndex(0);
    rgpWDSModeClick(Sender);
    ckbSNMP->SetChecked(false);
    PutRadioDefaults(edtRTS, edtFrag, edtDTIM, edtBeacon, cbxPreamble);
    ckbProtect->SetChecked(false);
  }
  const int authentication = cbxAuthType->ItemIndex();
  const bool accessPoint = cbxWirelessMode->ItemIndex() == kAccessPointItem;
  if (accessPoint) {
    ckbAnyIP->SetEnabled(true);
    ckbAnyIPClick(Sender);
  }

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
    rgpWDSMode->SetEnabled(true);
    rgpWDSModeClick(Sender);
  } else {
    rgpAccessControl->SetEnabled(false);
    GreyControl(metMac);
    GreyButton(btnAddMAC);
    GreyButton(btnDeleteMAC);
    GreyControl(lvwAccessControl);
    rgpWDSMode->SetEnabled(false);
    for (vcl::TEdit* peer : {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4}) GreyControl(peer);
  }
  SetLook(edtDTIM, accessPoint);
  SetLook(edtBeacon, accessPoint);
  if (Loading) {
    lvwApBrowser->SetEnabled(!accessPoint);
    if (accessPoint) {
      GreyButton(btnRefresh);
      OpenButton(bbnStaRefresh, kq640PlusBtnImageList, kRefreshGlyph);
    } else {
      OpenButton(btnRefresh, kq640PlusBtnImageList, kRefreshGlyph);
      GreyButton(bbnStaRefresh);
    }
  }
  ckbProtect->SetVisible(accessPoint);
  ckbHiddenAP->SetEnabled(accessPoint);
  btnSaveSettings->SetGlyph(accessPoint ? kq640PlusBtnImageList->GetBitmap(kSaveGlyph) : QPixmap());
  btnLoadSettings->SetGlyph(accessPoint ? kq640PlusBtnImageList->GetBitmap(kLoadGlyph) : QPixmap());

  cbxAuthType->SetItemIndex(Loading ? authentication : 0);
  cbxNetworkTypeChange(Sender);

  const QString storedEssid = DisplayText(kq640::StoredText(devlink::DeviceSettings.essid));
  if (accessPoint) {
    edtESSID->SetText(Loading && !storedEssid.isEmpty() ? storedEssid : QStringLiteral("Wireless"));
  } else if (cbxWirelessMode->ItemIndex() == kStationItem) {
    if (!Loading || storedEssid.isEmpty()) edtESSID->SetText(QStringLiteral("ANY"));
  }
  kq640::InModeCascade = 0;
}

void TfmKQ640Plus::cbxNetworkTypeChange(vcl::TObject* Sender) {
  if (kq640::SuppressChanges) return;
  if (!Loading) {
    MarkModified();
    cbxWepMode->SetItemIndex(kDisabledSecurity);
    cbxWepModeChange(Sender);
    edtESSID->SetText(QStringLiteral("ANY"));
    cbxRate->SetItemIndex(0);
    cbxMacClone->SetChecked(true);
    kq640::InModeCascade = 1;
    cbxCountry->SetItemIndex(kq640::kUnitedStatesItem);
    PutRadioDefaults(edtRTS, edtFrag, edtDTIM, edtBeacon, cbxPreamble);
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
  kq640::InModeCascade = 0;
}

void TfmKQ640Plus::cbxWepModeChange(vcl::TObject* Sender) {
  SecurityModeChanged(*this, Sender);
}

void TfmKQ640Plus::UpdateKeyFields() {
  UpdateWepKeyFields(*this);
}

void TfmKQ640Plus::cbxModeChange(vcl::TObject*) {
  BgModeChanged(*this, kq640::kBOnlyRateCount);
}

void TfmKQ640Plus::cbxCountryChange(vcl::TObject*) {
  CountryChanged(*this, kq640::CountryOfItem);
}

void TfmKQ640Plus::rgpDHCPClick(vcl::TObject*) {
  if (kq640::SuppressChanges) return;
  if (!Loading) MarkModified();
  const bool enabled = rgpDHCP->ItemIndex() == kDhcpEnabled;
  for (vcl::TMaskEdit* field : {metIpAddress2, metSubnetMask2, metGateway2}) {
    SetLook(field, !enabled);
  }
  if (Loading) ShowCurrentAddresses(enabled);
}

void TfmKQ640Plus::ShowCurrentAddresses(bool dhcpEnabled) {
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  const auto text = [dhcpEnabled](const devlink::Ipv4Bytes& bytes) {
    return QString::fromStdString(dhcpEnabled ? kq640::DottedText(bytes) : "0.0.0.0");
  };
  metIpAddress1->SetText(text(stored.currentIp));
  metSubnetMask1->SetText(text(stored.currentMask));
  metGateway1->SetText(text(stored.currentGateway));
}

void TfmKQ640Plus::rgpKeyFormatClick(vcl::TObject*) {
  KeyFormatChanged(*this);
}

void TfmKQ640Plus::ckbAnyIPClick(vcl::TObject* Sender) {
  AnyIpChanged(*this, Sender);
}

void TfmKQ640Plus::ckbSNMPClick(vcl::TObject* Sender) {
  for (vcl::TCustomEdit* field :
       std::initializer_list<vcl::TCustomEdit*>{edtTrapServer, edtReadOnly, edtReadWrite}) {
    SetLook(field, ckbSNMP->Checked());
  }
  ChangeConfig(Sender);
}

void TfmKQ640Plus::rgpWDSModeClick(vcl::TObject* Sender) {
  const bool manual = rgpWDSMode->ItemIndex() == kManualWds;
  for (vcl::TEdit* peer : {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4}) SetLook(peer, manual);
  ChangeConfig(Sender);
}

void TfmKQ640Plus::rgpAccessControlClick(vcl::TObject* Sender) {
  AccessControlChanged(*this, Sender);
}

void TfmKQ640Plus::edtKey1KeyPress(vcl::TObject*, vcl::Char& Key) {
  FilterKeyCharacter(*this, Key);
}

void TfmKQ640Plus::edtKey2KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  edtKey1KeyPress(Sender, Key);
}

void TfmKQ640Plus::edtKey3KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  edtKey1KeyPress(Sender, Key);
}

void TfmKQ640Plus::edtKey4KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  edtKey1KeyPress(Sender, Key);
}

void TfmKQ640Plus::metIpAddress2KeyPress(vcl::TObject*, vcl::Char& Key) {
  if (Key == 13) metSubnetMask2->SetFocus();
}

void TfmKQ640Plus::metSubnetMask2KeyPress(vcl::TObject*, vcl::Char& Key) {
  if (Key == 13) metGateway2->SetFocus();
}

}  // namespace config
