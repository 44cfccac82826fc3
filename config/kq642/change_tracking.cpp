// Change tracking of the KQ642 window: it counts as modified exactly while
// Apply is enabled. A change that the program makes while it fills the
// controls (Loading) or while a device operation runs (SuppressChanges)
// marks nothing; only the user's changes do.
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/shared/control_looks.h"
#include "vcl/controls/buttons.h"

namespace config {
namespace {

constexpr int kApplyGlyph = 0;
constexpr int kUndoGlyph = 1;

void MarkWhenUserChange(TfmKQ642* window) {
  if (window->Loading == 0 && kq642::SuppressChanges == 0) window->MarkModified();
}

}  // namespace

void TfmKQ642::MarkModified() {
  OpenButton(bbnApply, kq642BtnImageList, kApplyGlyph);
  OpenButton(bbnUndo, kq642BtnImageList, kUndoGlyph);
}

void TfmKQ642::ClearModified() {
  GreyButton(bbnApply);
  GreyButton(bbnUndo);
}

// The fields whose change only marks the window.
void TfmKQ642::edtApNameChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::edtESSIDChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::cbxChannelChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::cbxRateChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::cbxAuthTypeChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::edtNewPasswordChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::edtWPAPSKChange(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::rgpWEPKEYClick(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::edtKey1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::edtKey2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::edtKey3Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::edtKey4Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::metIpAddress2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::metSubnetMask2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::metGateway2Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::metIpAddress1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::metSubnetMask1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::metGateway1Change(vcl::TObject*) {
  MarkWhenUserChange(this);
}

void TfmKQ642::cbxMacCloneClick(vcl::TObject*) {
  MarkWhenUserChange(this);
}

// The shared handler of the Advanced and Any IP fields, also run by the
// check box and radio group handlers after they laid out their fields.
void TfmKQ642::ChangeConfig(vcl::TObject*) {
  MarkWhenUserChange(this);
}

// A pick by the user in a drop-down list reaches its change handler only
// through these.
void TfmKQ642::cbxWirelessModeSelect(vcl::TObject* Sender) {
  cbxWirelessModeChange(Sender);
}

void TfmKQ642::cbxNetworkTypeSelect(vcl::TObject* Sender) {
  cbxNetworkTypeChange(Sender);
}

void TfmKQ642::cbxModeSelect(vcl::TObject* Sender) {
  cbxModeChange(Sender);
}

void TfmKQ642::cbxCountrySelect(vcl::TObject* Sender) {
  cbxCountryChange(Sender);
}

void TfmKQ642::cbxRateSelect(vcl::TObject* Sender) {
  cbxRateChange(Sender);
}

void TfmKQ642::cbxChannelSelect(vcl::TObject* Sender) {
  cbxChannelChange(Sender);
}

void TfmKQ642::cbxWepModeSelect(vcl::TObject* Sender) {
  cbxWepModeChange(Sender);
}

void TfmKQ642::cbxAuthTypeSelect(vcl::TObject* Sender) {
  cbxAuthTypeChange(Sender);
}

}  // namespace config
