// Which devices the list admits, in which group and order (the pure part of
// the device list: the main window shows what this decides).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "link/state/device_list.h"

namespace browser {

inline constexpr std::array<std::string_view, 2> kMakerNames = {"Y-ARC", "4VANE"};
inline constexpr std::array<std::string_view, 5> kModelNames = {"KQ640", "KQ640+", "KQ640S",
                                                                "KQ640S+", "KQ642"};
inline constexpr std::string_view kOwnMaker = "Y-ARC";
inline constexpr std::string_view kKq642 = "KQ642";

// The hidden switches of the list: every model (1) or only "KQ642" (0);
// also the maker "4VANE" (1) or only "Y-ARC" (0).
struct BrowseSwitches {
  uint8_t allMode = 1;
  uint8_t allOem = 0;
};

enum DeviceGroup : int { kGroupStations = 0, kGroupAccessPoints = 1, kGroupKq642 = 2 };

// The group a device goes into, or -1 when the list does not admit it.
int AdmittedGroup(const devlink::ProbeRecord& probe, const BrowseSwitches& switches);

struct ListingCounts {
  std::array<int, 3> groupCount{};   // admitted to each group
  std::array<int, 3> groupListed{};  // listed from each group
  int apCount = 0;
  int stationCount = 0;
  int listed = 0;
};

// Admits the found devices, sorts each group by MAC address, and writes the
// listed ones to `list` from entry 0: the KQ640-family stations, then its
// access points, then the KQ642 devices; within a group a device with the
// MAC address of the one listed just before it is skipped. A KQ642 counts as
// a station when its role is 2, otherwise as an access point.
ListingCounts SortBrowseShow(std::span<const devlink::DeviceRecord> found,
                             const BrowseSwitches& switches, std::span<devlink::DeviceRecord> list);

// The list view's picture for a device: 4 for a "KQ642", 3 otherwise.
int DeviceImageIndex(const devlink::ProbeRecord& probe);

}  // namespace browser
