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

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/kq642/value_tables.h"
#include "vcl/controls/combo_box.h"

namespace config {

void TfmKQ642::cbxWirelessModeChange(vcl::TObject* Sender) {
  // The list is never offered to the user: it runs while the window is
  // filled, so it puts in no defaults of a new mode.
  if (kq642::SuppressChanges) return;
  const int authentication = cbxAuthType->ItemIndex();
  const bool accessPoint = cbxWirelessMode->ItemIndex() == dependent::kAccessPointItem;
  ShowWirelessModeControls(*this, Sender, accessPoint);
  ShowSurveyButtons(*this, accessPoint);
  FinishWirelessModeChange(*this, Sender, authentication, accessPoint);
}

void TfmKQ642::cbxNetworkTypeChange(vcl::TObject* Sender) {
  // The radio parameters of the Advanced page keep their values.
  NetworkTypeChanged(*this, Sender, kq642::kUnitedStatesItem, [] {});
}

void TfmKQ642::cbxCountryChange(vcl::TObject*) {
  CountryChanged(*this, kq642::CountryOfItem);
}

void TfmKQ642::rgpDHCPClick(vcl::TObject*) {
  // No page of this window shows the addresses: the radio group changes
  // nothing and marks nothing.
}

}  // namespace config
