// The busy state of the KQ642 window around a device operation, and the
// stop and start of its heartbeat around the operation's use of the adapter.
#include "config/shared/busy_state.h"

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "vcl/misc/timer.h"

namespace config {

void TfmKQ642::EnterBusy() {
  EnterBusyState(*this, kq642::SuppressChanges);
}

void TfmKQ642::LeaveBusy() {
  LeaveBusyState(*this, kq642::SuppressChanges);
}

void TfmKQ642::StartOperation() {
  EnterBusy();
}

void TfmKQ642::FinishOperation() {
  LeaveBusy();
}

void TfmKQ642::FailOperation() {
  LeaveBusy();
}

void TfmKQ642::StopHeartbeat() {
  HeartTimer->SetEnabled(false);
}

void TfmKQ642::StartHeartbeat() {
  HeartTimer->SetEnabled(true);
}

void TfmKQ642::StartHeartbeat(int skipMarker) {
  HeartTimer->SetTag(skipMarker);
  StartHeartbeat();
}

}  // namespace config
