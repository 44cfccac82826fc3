// The login of the liveness probe, which only asks whether a device answers.
#pragma once

#include <cstdint>

#include "link/state/device_address.h"

namespace devlink {

// Logs in to the device with the probe password, the session into
// CurrentSession, and tries up to extraTries more times while it is silent.
// True when the device answered at all: an accepted and a refused login both
// count.
bool LoginWithProbePassword(const DeviceAddress& address, uint16_t replyTimeoutMs, int extraTries);

}  // namespace devlink
