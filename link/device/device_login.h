// The opened device and the login to it.
#pragma once

#include <string_view>

#include "link/state/device_list.h"
#include "link/state/mgmt_result.h"

namespace devlink {

// Every login of the program uses this user name.
inline constexpr std::string_view kLoginUser = "admin";

// The DeviceList entry SelectedDeviceIndex names; nullptr when it names none
// of the ListedCount valid entries (-1 after a discovery, for instance).
const DeviceRecord* SelectedDeviceRecord();

// MgmtLogin to the opened device with CurrentPassword, the session into
// CurrentSession. 2 (no reply) without traffic when no device is selected.
MgmtResult LoginSelectedDevice();

}  // namespace devlink
