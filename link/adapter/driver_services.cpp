#include "link/adapter/driver_services.h"

#include "link/state/link_state.h"

namespace devlink {

// Linux packet sockets have no driver service to stop or delete: the calls keep their
// place in the open and discovery sequences and are only counted.
void ResetDriverServices() {
  ++DriverServiceResets.some;
}

void ResetAllDriverServices() {
  ++DriverServiceResets.all;
}

}  // namespace devlink
