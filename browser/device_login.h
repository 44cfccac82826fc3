// The login to the opened device that the whole program uses: as "admin"
// with CurrentPassword, two tries, guarded against re-entry. After three
// logins whose first try got no answer it asks whether to search again.
#pragma once

#include <cstdint>
#include <functional>

#include "link/state/mgmt_result.h"

namespace browser {

// LoginDevice calls whose first try got no reply; at 3 the re-scan question
// is shown.
inline int NoAnswerCount = 0;
// Set while LoginDevice waits for an answer; a call that finds it set fails
// at once. The configuration windows clear it when they show.
inline uint8_t LoginGuard = 0;

// What LoginDevice needs of the windows; the main window installs it.
struct LoginDeviceWindows {
  // The login's result message (refused, or no answer on both tries).
  std::function<void(devlink::MgmtResult result)> showLoginResult;
  // The re-scan question; true when the user chose OK.
  std::function<bool()> askRescan;
  // OK to the question: close an open configuration window, search again.
  std::function<void()> startRescan;
};
void SetLoginDeviceWindows(LoginDeviceWindows windows);

// Logs in to the device SelectedDeviceIndex names (the caller has opened its
// adapter); true when logged in, with the session in CurrentSession. With no
// valid selected device the login counts as one without reply and sends
// nothing.
bool LoginDevice();

}  // namespace browser
