// Restarting the packet driver's services when adapters cannot be opened.
#pragma once

namespace devlink {

// Each call is counted in DriverServiceResets (link_state.h).
void ResetDriverServices();
void ResetAllDriverServices();

}  // namespace devlink
