// An entry of the device list (DeviceList in link_state.h).
#pragma once

#include <cstdint>

#include "link/state/device_address.h"

namespace devlink {

inline constexpr int kDeviceListCapacity = 250;

// One listed device: the usable adapter on which it answered, and what its
// discovery reply told.
struct DeviceRecord {
  int32_t adapterIndex = 0;
  ProbeRecord probe;
};

}  // namespace devlink
