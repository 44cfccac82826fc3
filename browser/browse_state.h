// The program-wide state that the main window shares with the configuration
// windows.
#pragma once

#include <cstdint>

namespace browser {

// The panels of the configuration windows move under the pointer while set;
// the hidden switch Ctrl+Shift+A toggles it. Each run starts with 1.
inline uint8_t AnimationEnabled = 1;
// Set when an opened device's configuration has just been read; the
// configuration windows clear it when they show.
inline uint8_t ConfigJustFetched = 0;
// Set while a window runs a device operation; a configuration window refuses
// to close meanwhile.
inline uint8_t OperationInProgress = 0;

}  // namespace browser
