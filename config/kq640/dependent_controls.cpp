// The controls that depend on others: the wireless mode decides which
// controls apply, the network type the security modes offered, the B/G mode
// the rates, the country the channels, and the security mode and key format
// the key fields. While the program fills the controls (Loading) the
// handlers only lay out and rebuild; a change by the user also marks the
// window and puts in the defaults of the new choice. While a device
// operation runs (SuppressChanges) the list handlers change nothing.
#include "config/shared/dependent_controls.h"

#include <initializer_list>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/value_tables.h"
#include "config/shared/control_looks.h"
#include "config/shared/look_by_flag.h"
#include "link/state/link_state.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"
#include "vcl/misc/image_list.h"

namespace config {
namespace {

constexpr int kManualWds = 2;
constexpr int kDhcpEnabled = 0;
constexpr int kDefaultPreamble = 2;
constexpr int kSaveGlyph = 8;
constexpr int kLoadGlyph = 9;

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
    if (cbxWirelessMode->ItemIndex() == dependent::kStationItem) {
      cbxMacClone->SetChecked(true);
    } else {
      cbxNetworkType->SetItemIndex(0);
    }
    cbxCountry->SetItemIndex(kq640::kUnitedStatesItem);
    rgpAccessControl->SetItemIndex(dependent::kOpenAccess);
    rgpAccessControlClick(Sender);
    rgpWDSMode->SetItemIndex(0);
    rgpWDSModeClick(Sender);
    ckbSNMP->SetChecked(false);
    PutRadioDefaults(edtRTS, edtFrag, edtDTIM, edtBeacon, cbxPreamble);
    ckbProtect->SetChecked(false);
  }
  const int authentication = cbxAuthType->ItemIndex();
  const bool accessPoint = cbxWirelessMode->ItemIndex() == dependent::kAccessPointItem;
  if (accessPoint) {
    ckbAnyIP->SetEnabled(true);
    ckbAnyIPClick(Sender);
  }
  ShowWirelessModeControls(*this, Sender, accessPoint);
  // WDS, DTIM and the beacon interval apply to an access point only.
  if (accessPoint) {
    rgpWDSMode->SetEnabled(true);
    rgpWDSModeClick(Sender);
  } else {
    rgpWDSMode->SetEnabled(false);
    for (vcl::TEdit* peer : {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4}) GreyControl(peer);
  }
  SetLook(edtDTIM, accessPoint);
  SetLook(edtBeacon, accessPoint);
  if (Loading) ShowSurveyButtons(*this, accessPoint);
  btnSaveSettings->SetGlyph(accessPoint ? kq640PlusBtnImageList->GetBitmap(kSaveGlyph) : QPixmap());
  btnLoadSettings->SetGlyph(accessPoint ? kq640PlusBtnImageList->GetBitmap(kLoadGlyph) : QPixmap());
  FinishWirelessModeChange(*this, Sender, authentication, accessPoint);
}

void TfmKQ640Plus::cbxNetworkTypeChange(vcl::TObject* Sender) {
  NetworkTypeChanged(*this, Sender, kq640::kUnitedStatesItem, [this] {
    PutRadioDefaults(edtRTS, edtFrag, edtDTIM, edtBeacon, cbxPreamble);
  });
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

}  // namespace config
