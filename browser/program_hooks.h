// Installs the services that the device link takes from the windows: the
// login to the opened device, the message table, and the message box of the
// adapter layer; and the main window's part of the login service.
#pragma once

namespace browser {

void InstallProgramHooks();
// Puts every hook back to its default (tests).
void RemoveProgramHooks();

}  // namespace browser
