// The program's start: what runs before the main function's own work (the
// language file, the combo-box texts, the program-wide services) and the
// main function WinMain (single instance, title, the six long-lived windows,
// the message loop).
#pragma once

#include <string_view>

namespace startup {

// The named event that tells a second start that the program runs.
inline constexpr std::string_view kInstanceEventName = "KQ640SERIES";
inline constexpr std::string_view kAlreadyRunningText = "Application is running.";
inline constexpr std::string_view kAlreadyRunningCaption = "Message";

// Loads the language file (false when it cannot be opened: its message has
// been shown and the program is to end), builds the combo-box texts and
// installs the program-wide services. Runs after the application object
// exists and before WinMain.
bool StaticStartup();

// Creates the long-lived windows in their order: the main window, the two
// configuration windows, the message window, the reply-wait host and the
// splash window.
void CreateProgramWindows();

// Frees the long-lived windows, last created first, and clears their globals,
// as the end of the program does (for tests that start the windows again).
void FreeProgramWindows();

// -1 when another instance runs; otherwise 0 once the message loop has ended.
int WinMain();

}  // namespace startup
