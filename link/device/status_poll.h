// The keep-alive status poll of an open configuration window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace devlink {

// Processes pending messages, logs in when loggedIn is 0 (up to loginTries
// logins while the device is silent) and reads the status poll list. loggedIn
// is 1 after a poll and 0 when the device refused or did not answer. False
// when the device did not answer or reports another wireless mode than
// DeviceSettings holds; true otherwise.
bool PollDeviceStatus(uint8_t& loggedIn, uint16_t replyTimeoutMs, int loginTries);

// Stores link quality, station state and current channel of the element list
// (wire form) in DeviceSettings. True when its wireless mode equals the
// stored one, or when the list reports none.
bool ParseStatusElements(std::span<const uint8_t> list, size_t length);

}  // namespace devlink
