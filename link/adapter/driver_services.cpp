#include "link/adapter/driver_services.h"

#include "link/state/link_state.h"

namespace devlink {

// There is no packet-driver service to reset on Linux: the calls only keep their place and count.
void ResetDriverServices() {
  ++DriverServiceResets.some;
}

void ResetAllDriverServices() {
  ++DriverServiceResets.all;
}

}  // namespace devlink
