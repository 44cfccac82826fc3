/*
 * Turns the selected list index into a record and logs in to its address, leaving the session in
 * CurrentSession. Without a valid selection nothing is sent, and callers see the same result as
 * from a silent device.
 */
#include "link/device/device_login.h"

#include <algorithm>

#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"

namespace devlink {

const DeviceRecord* SelectedDeviceRecord() {
  // ListedCount is capped at the array size, so a larger count cannot make an index past the end
  // valid.
  const int listed = std::min(ListedCount, kDeviceListCapacity);
  if (SelectedDeviceIndex < 0 || SelectedDeviceIndex >= listed) return nullptr;
  return &DeviceList[SelectedDeviceIndex];
}

MgmtResult LoginSelectedDevice() {
  const DeviceRecord* device = SelectedDeviceRecord();
  if (device == nullptr) return kMgmtNoReply;
  // A copy: a discovery inside the wait may rebuild the list.
  const DeviceAddress address = device->probe.address;
  return MgmtLogin(address, kLoginUser, CurrentPassword, CurrentSession);
}

}  // namespace devlink
