/*
 * Filters the found devices by model and maker, spreads them over three groups, sorts each group
 * and copies it into the caller's span. AdmittedGroup decides for one record, and SortBrowseShow
 * applies that decision to the whole search result while it keeps the counts. Nothing is
 * remembered between calls, so a changed switch takes effect with the next listing.
 */
#include "browser/device_admission.h"

#include <vector>

#include "browser/device_sort.h"
#include "shell/text_checks.h"

namespace browser {
namespace {

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (text == name) return true;
  }
  return false;
}

}  // namespace

int AdmittedGroup(const devlink::ProbeRecord& probe, const BrowseSwitches& switches) {
  const std::string_view model = probe.model;
  const std::string_view maker = probe.maker;
  if (model != kKq642 && switches.allMode != 1) return -1;
  if (!shell::IsInStringList(kModelNames, model, 0, kModelNames.size() - 1)) return -1;
  // With allOem at 0 a "4VANE" device ends here whatever its model, even when allMode is 1.
  if (maker != kOwnMaker && switches.allOem != 1) return -1;
  if (!shell::IsInStringList(kMakerNames, maker, 0, kMakerNames.size() - 1)) return -1;
  if (IsOneOf(model, {"KQ640", "KQ640S"})) return kGroupStations;
  if (IsOneOf(model, {"KQ640+", "KQ640S+"})) return kGroupAccessPoints;
  if (model == kKq642) return kGroupKq642;
  return -1;
}

ListingCounts SortBrowseShow(std::span<const devlink::DeviceRecord> found,
                             const BrowseSwitches& switches,
                             std::span<devlink::DeviceRecord> list) {
  ListingCounts counts;
  std::array<std::vector<devlink::DeviceRecord>, 3> groups;
  for (const devlink::DeviceRecord& record : found) {
    const int group = AdmittedGroup(record.probe, switches);
    if (group < 0) continue;
    groups[group].push_back(record);
    ++counts.groupCount[group];
  }
  int kq642Stations = 0;
  int kq642AccessPoints = 0;
  for (int group = 0; group < 3; ++group) {
    std::vector<devlink::DeviceRecord>& members = groups[group];
    if (members.size() >= 2) {
      QuickSortDevices(members, 0, static_cast<int>(members.size()) - 1);
    }
    for (size_t i = 0; i < members.size(); ++i) {
      // After the sort equal addresses are neighbours, so one look back is enough. For the
      // addresses A, A, B groupCount is 3 and groupListed 2. The check stays within one group.
      if (i > 0 && SameMac(members[i], members[i - 1])) continue;
      // This leaves only the inner loop. A later group stops here as well, so listed never passes
      // the size of the span.
      if (counts.listed >= static_cast<int>(list.size())) break;
      list[counts.listed++] = members[i];
      ++counts.groupListed[group];
      if (group == kGroupKq642) {
        (members[i].probe.devicePattern == 2 ? kq642Stations : kq642AccessPoints)++;
      }
    }
  }
  // Built from the listed devices, not the admitted ones, so stationCount and apCount together
  // equal listed.
  counts.stationCount = counts.groupListed[kGroupStations] + kq642Stations;
  counts.apCount = counts.groupListed[kGroupAccessPoints] + kq642AccessPoints;
  return counts;
}

int DeviceImageIndex(const devlink::ProbeRecord& probe) {
  return std::string_view(probe.model) == kKq642 ? 4 : 3;
}

}  // namespace browser
