// Ordering devices by MAC address.
#pragma once

#include <span>

#include "link/state/device_list.h"

namespace browser {

// True when a's MAC address is below b's, the six bytes compared as unsigned
// numbers from the first byte on.
bool MacLess(const devlink::DeviceRecord& a, const devlink::DeviceRecord& b);
bool SameMac(const devlink::DeviceRecord& a, const devlink::DeviceRecord& b);

// Sorts records[left..right] in place by MAC address: a quicksort with the
// middle record as pivot and a two-sided partition. A range with fewer than
// two records (or outside the span) is not touched.
void QuickSortDevices(std::span<devlink::DeviceRecord> records, int left, int right);

}  // namespace browser
