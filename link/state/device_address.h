// Names of devices and the records that discovery fills.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace devlink {

inline constexpr uint8_t kMacLength = 6;

// One device: its MAC address and the id it reported in its discovery reply
// (the destination id of every request to it). An address length of 0 is the
// broadcast target of discovery.
struct DeviceAddress {
  uint8_t length = 0;
  std::array<uint8_t, kMacLength> mac{};
  uint32_t deviceId = 0;
};

// Two addresses name the same device when their length and that many MAC
// bytes agree; the device id is not compared.
inline bool SameDevice(const DeviceAddress& a, const DeviceAddress& b) {
  if (a.length != b.length) return false;
  const uint8_t count = std::min(a.length, kMacLength);
  return std::equal(a.mac.begin(), a.mac.begin() + count, b.mac.begin());
}

inline constexpr int kProbeTextSize = 80;  // texts of at most 79 characters and their NUL

// What discovery learns of one device; the texts are NUL-terminated.
struct ProbeRecord {
  DeviceAddress address;
  char maker[kProbeTextSize] = {};       // element 3
  char tag4Text[kProbeTextSize] = {};    // element 4, never shown
  char model[kProbeTextSize] = {};       // element 5
  uint8_t devicePattern = 0;             // element 7: 1 access point, 2 station, 3 not configurable
  char deviceName[kProbeTextSize] = {};  // element 0x1202
  char tag8Text[kProbeTextSize] = {};    // element 8, never shown
};

}  // namespace devlink
