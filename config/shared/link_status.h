// The link status of a station as the General page shows it: the link
// quality as a percentage and the station state as connected or scanning.
#pragma once

#include <cstdint>

namespace config {

inline constexpr uint8_t kStationConnected = 1;
inline constexpr uint8_t kStationScanning = 3;

// The link quality (0 to 80; more counts as 80) in percent.
int LinkQualityPercent(uint8_t quality);

// An ad hoc station that is starting (4) counts as connected; every state
// but connected shows as scanning.
uint8_t ShownStationState(uint8_t state, uint8_t networkType);

}  // namespace config
