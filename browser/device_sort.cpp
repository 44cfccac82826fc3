/*
 * Orders device records by MAC address. MacLess and SameMac look at the same bytes, so records
 * with equal addresses stand side by side after QuickSortDevices.
 */
#include "browser/device_sort.h"

#include <algorithm>
#include <utility>

namespace browser {

bool MacLess(const devlink::DeviceRecord& a, const devlink::DeviceRecord& b) {
  const auto& x = a.probe.address.mac;
  const auto& y = b.probe.address.mac;
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

bool SameMac(const devlink::DeviceRecord& a, const devlink::DeviceRecord& b) {
  return a.probe.address.mac == b.probe.address.mac;
}

void QuickSortDevices(std::span<devlink::DeviceRecord> records, int left, int right) {
  const int count = static_cast<int>(records.size());
  if (left < 0 || right >= count || right - left < 1) return;
  // A copy, because the swaps below can move the middle record while it is still being compared
  // with.
  const devlink::DeviceRecord pivot = records[(left + right) / 2];
  int i = left;
  int j = right;
  while (i <= j) {
    while (MacLess(records[i], pivot)) ++i;
    while (MacLess(pivot, records[j])) --j;
    // Equality counts as well: when both indexes meet on one record they still move on, which ends
    // the outer loop.
    if (i <= j) {
      std::swap(records[i], records[j]);
      ++i;
      --j;
    }
  }
  if (left < j) QuickSortDevices(records, left, j);
  if (i < right) QuickSortDevices(records, i, right);
}

}  // namespace browser
