// The busy state of the KQ640 window around a device operation, and the
// stop and start of its heartbeat around the operation's use of the adapter.
#include "config/shared/busy_state.h"

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "vcl/misc/timer.h"

namespace config {

void TfmKQ640Plus::EnterBusy() {
  EnterBusyState(*this, kq640::SuppressChanges);
}

void TfmKQ640Plus::LeaveBusy() {
  LeaveBusyState(*this, kq640::SuppressChanges);
}

void TfmKQ640Plus::StartOperation() {
  EnterBusy();
}

void TfmKQ640Plus::FinishOperation() {
  LeaveBusy();
}

void TfmKQ640Plus::FailOperation() {
  LeaveBusy();
}

void TfmKQ640Plus::StopHeartbeat() {
  HeartTimer->SetEnabled(false);
}

void TfmKQ640Plus::StartHeartbeat() {
  HeartTimer->SetEnabled(true);
}

void TfmKQ640Plus::StartHeartbeat(int skipMarker) {
  HeartTimer->SetTag(skipMarker);
  StartHeartbeat();
}

}  // namespace config
