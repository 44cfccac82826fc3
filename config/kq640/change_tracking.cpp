// Change tracking of the KQ640 window: it counts as modified exactly while
// Apply is enabled. A change that the program makes while it fills the
// controls (Loading) or while a device operation runs (SuppressChanges)
// marks nothing; only the user's changes do.
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/shared/control_looks.h"
#include "vcl/controls/buttons.h"

namespace config {
namespace {

constexpr int kApplyGlyph = 0;
constexpr int kUndoGlyph = 1;

void MarkWhenUserChange(TfmKQ640Plus* window) {
  if (window->Loading == 0 && kq640::SuppressChanges == 0) window->MarkModified();
}

}  // namespace

void TfmKQ640Plus::MarkModified() {
  OpenButton(bbnApply, kq640PlusBtnImageList, kApplyGlyph);
  OpenButton(bbnUndo, kq640PlusBtnImageList, kUndoGlyph);
}

void TfmKQ640Plus::ClearModified() {
  GreyButton(bbnApply);
  GreyButton(bbnUndo);
}

// The fields whose change only marks the window.
void TfmKQ640Plus::edtApNameChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::edtESSIDChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::cbxChannelChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::cbxRateChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::cbxAuthTypeChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::edtNewPasswordChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::edtWPAPSKChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::rgpWEPKEYClick(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::edtKey1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::edtKey2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::edtKey3Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::edtKey4Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::EdtWDSMac1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::EdtWDSMac2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::EdtWDSMac3Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::EdtWDSMac4Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::metIpAddress2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::metSubnetMask2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::metGateway2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::metIpAddress1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::metSubnetMask1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::metGateway1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ640Plus::cbxMacCloneClick(vcl::TObject*) {
  MarkWhenUserChange(this);
}

// The shared handler of the SNMP, Advanced and Any IP fields, also run by
// the check boxes and radio groups after they laid out their fields.
void TfmKQ640Plus::ChangeConfig(vcl::TObject*) {
  MarkWhenUserChange(this);
}

// A pick by the user in a drop-down list reaches its change handler only
// through these.
void TfmKQ640Plus::cbxWirelessModeSelect(vcl::TObject* Sender) {
  cbxWirelessModeChange(Sender);
}

void TfmKQ640Plus::cbxNetworkTypeSelect(vcl::TObject* Sender) {
  cbxNetworkTypeChange(Sender);
}

void TfmKQ640Plus::cbxModeSelect(vcl::TObject* Sender) {
  cbxModeChange(Sender);
}

void TfmKQ640Plus::cbxCountrySelect(vcl::TObject* Sender) {
  cbxCountryChange(Sender);
}

void TfmKQ640Plus::cbxRateSelect(vcl::TObject* Sender) {
  cbxRateChange(Sender);
}

void TfmKQ640Plus::cbxChannelSelect(vcl::TObject* Sender) {
  cbxChannelChange(Sender);
}

void TfmKQ640Plus::cbxWepModeSelect(vcl::TObject* Sender) {
  cbxWepModeChange(Sender);
}

void TfmKQ640Plus::cbxAuthTypeSelect(vcl::TObject* Sender) {
  cbxAuthTypeChange(Sender);
}

}  // namespace config
