// The session slots 1 to 8 of the session table.
#pragma once

#include "link/state/device_address.h"

namespace devlink {

// Frees slot 1..8 (its address stays); false for any other index.
bool FreeSession(int index);
// The slot's state when the slot is in use by that device; 0 otherwise and
// always 0 outside 1..8.
int SessionOwnerState(int index, const DeviceAddress& address);

}  // namespace devlink
