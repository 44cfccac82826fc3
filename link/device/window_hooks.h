// The two services of the windows that the device operations use: the
// main window's login to the opened device and the message window. The link
// holds no window code; the application installs the real services at start
// and tests their own.
#pragma once

#include <functional>

namespace devlink {

// Logs in to the opened device again; true when logged in.
using LoginDeviceHook = std::function<bool()>;
// Shows a message of the message table; true when the outcome counts as success.
using ShowResultMessageHook = std::function<bool(int result, int operation, int kind)>;

// An empty hook puts back the default: no login (false), no message (false).
void SetLoginDeviceHook(LoginDeviceHook hook);
void SetShowResultMessageHook(ShowResultMessageHook hook);

bool LoginDevice();
bool ShowResultMessage(int result, int operation, int kind);

}  // namespace devlink
