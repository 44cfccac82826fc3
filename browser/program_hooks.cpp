/*
 * Ties the device link and the login service to the windows through callbacks, so that neither has
 * to know the window classes. The callbacks look up the application and the main window when they
 * run, not when they are installed.
 */
#include "browser/program_hooks.h"

#include "browser/browse.h"
#include "browser/device_login.h"
#include "browser/shell_windows.h"
#include "link/adapter/message_box_hook.h"
#include "link/device/window_hooks.h"
#include "shell/display_text.h"
#include "vcl/forms/application.h"

namespace browser {

void InstallProgramHooks() {
  devlink::SetLoginDeviceHook([] { return LoginDevice(); });
  devlink::SetShowResultMessageHook(
      [](int result, int operation, int kind) { return ShowResult(result, operation, kind); });
  devlink::SetMessageBoxHook([](std::string_view text, std::string_view caption) {
    // Without an application object the message is dropped.
    if (vcl::Application != nullptr) {
      vcl::Application->MessageBox(shell::DisplayText(text), shell::DisplayText(caption),
                                   vcl::MB_OK);
    }
  });
  // While fmBrowse is null the question counts as declined, so LoginDevice starts no search and
  // leaves NoAnswerCount as it is.
  SetLoginDeviceWindows({
      .showLoginResult =
          [](devlink::MgmtResult result) {
            if (fmBrowse != nullptr) fmBrowse->ShowLoginResult(result);
          },
      .askRescan = [] { return fmBrowse != nullptr && fmBrowse->AskRescanQuestion(); },
      .startRescan =
          [] {
            if (fmBrowse != nullptr) fmBrowse->ShowRescanAnswer();
          },
  });
}

// LoginDevice tests each of its window callbacks before the call, so it still works with the empty
// set.
void RemoveProgramHooks() {
  devlink::SetLoginDeviceHook({});
  devlink::SetShowResultMessageHook({});
  devlink::SetMessageBoxHook({});
  SetLoginDeviceWindows({});
}

}  // namespace browser
