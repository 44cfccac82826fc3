// The Logout page and the closing of the window: while the window holds a
// session the close box shows the Logout page instead of closing; its Yes
// ends the session and closes the window, its No goes back to the page shown
// before. The window never closes while a device operation runs.
#include "browser/browse.h"
#include "browser/browse_state.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/misc/timer.h"

namespace config {

void TfmKQ640Plus::bbnOKClick(vcl::TObject*) {
  browser::OperationInProgress = 0;
  SessionOpen = 0;
  Close();
}

void TfmKQ640Plus::bbnCancelClick(vcl::TObject*) {
  tvwKQ640Plus->SetSelected(kq640::PreviousNode);
}

void TfmKQ640Plus::FormCloseQuery(vcl::TObject* Sender, bool& CanClose) {
  CanClose = browser::OperationInProgress == 0;
  if (SessionOpen) {
    CanClose = false;
    tvwKQ640Plus->SetSelected(kq640::LogoutNode);
    if (browser::fmBrowse != nullptr) browser::fmBrowse->ApplicationEventsRestore(Sender);
    return;
  }
  // The heartbeat ends with the window, and lets go of the adapter lock.
  StopHeartbeat();
  kq640::WindowSystem.IsNamedEventAbsent("UUP");
  kq640::WindowSystem.CloseNamedEvent();
}

void TfmKQ640Plus::FormActivate(vcl::TObject*) {}

}  // namespace config
