// The main window's new device search after a configuration window gave up
// its device.
#pragma once

namespace config {

// Starts the main window's one-shot search timer: a new discovery begins
// about a second later.
void StartNewSearch();

}  // namespace config
