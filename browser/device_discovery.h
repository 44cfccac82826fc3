// One search of every usable adapter for devices: each adapter in turn is
// opened, asked with a broadcast discovery (10 sends, 500 ms after each) and
// closed again; each device is taken once by MAC address, at most 250 in all.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "link/state/device_list.h"

namespace browser {

// What the window shows while the search runs.
class DiscoveryView {
 public:
  virtual ~DiscoveryView() = default;
  // An adapter did not open, also after a second try.
  virtual void AdapterNotOpened() = 0;
  // The adapter is open and being asked (its name for the status bar).
  virtual void AdapterSearching(std::string_view adapterName) = 0;
  // The adapter is closed again.
  virtual void AdapterDone() = 0;
  virtual void ProcessMessages() = 0;
};

struct FoundDevices {
  std::array<devlink::DeviceRecord, devlink::kDeviceListCapacity> records{};
  int count = 0;
  // No adapter could be used because the program may not open raw sockets.
  bool rawAccessDenied = false;
};

// Sends per adapter and the wait after each; tests shorten them.
struct DiscoveryTiming {
  uint8_t sends = 10;
  uint16_t waitMs = 500;
};
inline DiscoveryTiming DiscoveryTimings;

// Runs the search; the link parameters are as before when it returns.
void FindDevices(FoundDevices& found, DiscoveryView& view);

}  // namespace browser
