// The last site survey of a station: the access points around it.
#pragma once

#include <array>
#include <cstdint>

namespace devlink {

inline constexpr int kSurveyCapacity = 32;
inline constexpr int kSurveyEssidSize = 33;
inline constexpr int kSurveyRateCount = 14;

struct SurveyEntry {
  std::array<uint8_t, 6> bssid{};
  char essid[kSurveyEssidSize] = {};  // NUL-terminated, at most 32 characters
  uint8_t channel = 0;
  uint8_t signal = 0;
  uint16_t capability = 0;  // bit 0 ESS, bit 1 IBSS, bit 4 privacy
  // In units of 500 kbit/s without the basic-rate bit, 0 for none; the 802.11b
  // rates before the 802.11g rates.
  std::array<uint8_t, kSurveyRateCount> rates{};
  uint8_t security = 0;  // 0 none, 1 WPA-PSK, 2 WPA
};

struct SurveyTableRecord {
  uint8_t count = 0;
  std::array<SurveyEntry, kSurveyCapacity> entries{};
};

}  // namespace devlink
