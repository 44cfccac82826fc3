/*
 * Turns raw link values into what is displayed.
 */
#include "config/shared/link_status.h"

#include <algorithm>

namespace config {
namespace {

constexpr uint8_t kQualityFull = 80;
constexpr uint8_t kNetworkAdHoc = 2;
constexpr uint8_t kStationStarting = 4;

}  // namespace

int LinkQualityPercent(uint8_t quality) {
  // The product is computed as int, so it cannot overflow a byte: 40 gives 4000 / 80 = 50.
  return std::min(quality, kQualityFull) * 100 / kQualityFull;
}

uint8_t ShownStationState(uint8_t state, uint8_t networkType) {
  if (networkType == kNetworkAdHoc && state == kStationStarting) state = kStationConnected;
  return state == kStationConnected ? kStationConnected : kStationScanning;
}

}  // namespace config
