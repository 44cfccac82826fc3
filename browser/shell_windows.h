// The shell's dialogs as the main window uses them: the password dialog, the
// message window and the about box.
#pragma once

#include <QString>

#include "link/state/device_address.h"

namespace browser {

// Shows the password dialog for the device; true when the user confirmed,
// CurrentPassword then holds what was typed.
bool AskDevicePassword(const devlink::ProbeRecord& probe);
// The message of the message table; true when the outcome counts as success.
bool ShowResult(int result, int operation, int kind);
// A yes/no question in the message window (caption "MSG"); true for OK.
bool AskQuestion(const QString& text);
// Shows the about box modally with that caption.
void ShowAboutBox(const QString& caption);

}  // namespace browser
