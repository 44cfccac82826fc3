// The Logout page and the closing of a configuration window: while the
// window holds a session the close box shows the Logout page instead of
// closing; its Yes ends the session and closes the window, its No goes back
// to the page shown before. The window never closes while a device
// operation runs. The tree nodes and the "UUP" lock are the window unit's.
#pragma once

#include "browser/browse.h"
#include "browser/browse_state.h"
#include "shell/cw32y_system.h"
#include "vcl/comctrls/tree_view.h"

namespace config {

template <class Window>
void LogOutAndClose(Window& w) {
  browser::OperationInProgress = 0;
  w.SessionOpen = 0;
  w.Close();
}

template <class Window>
void ReturnFromLogout(Window& w, vcl::TTreeNode* previousNode) {
  w.PageTree()->SetSelected(previousNode);
}

template <class Window>
void QueryClose(Window& w, vcl::TObject* sender, bool& canClose, vcl::TTreeNode* logoutNode,
                shell::CW32Y_System& windowSystem) {
  canClose = browser::OperationInProgress == 0;
  if (w.SessionOpen) {
    canClose = false;
    // While an operation runs the Logout page is not offered: its Yes would
    // end the session in the middle of the operation.
    if (browser::OperationInProgress == 0) w.PageTree()->SetSelected(logoutNode);
    if (browser::fmBrowse != nullptr) browser::fmBrowse->ApplicationEventsRestore(sender);
    return;
  }
  // The heartbeat ends with the window, and lets go of the adapter lock.
  w.StopHeartbeat();
  windowSystem.IsNamedEventAbsent("UUP");
  windowSystem.CloseNamedEvent();
}

}  // namespace config
