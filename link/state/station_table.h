// The last list of the stations associated with an access point.
#pragma once

#include <array>
#include <cstdint>

namespace devlink {

inline constexpr int kStationCapacity = 128;

struct StationEntry {
  std::array<uint8_t, 6> mac{};
  uint8_t connected = 0;  // 1 or 0
  uint8_t is11b = 0;      // 1: 802.11b, 0: 802.11g
  uint8_t wds = 0;        // 1: a WDS link
};

struct StationTableRecord {
  uint8_t count = 0;
  std::array<StationEntry, kStationCapacity> entries{};
};

}  // namespace devlink
