// The device link's program-wide state, all in one place. Every operation of
// the link runs on the user-interface thread and reads and writes these.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/adapter/c_adapter.h"
#include "link/settings/device_settings.h"
#include "link/state/device_list.h"
#include "link/state/link_parameters.h"
#include "link/state/pending_request.h"
#include "link/state/session_table.h"
#include "link/state/station_table.h"
#include "link/state/survey_table.h"

namespace devlink {

inline LinkParameters LinkParams;
// The source id of every packet the program sends; the main window sets it
// for each discovery.
inline uint32_t SourceId = 0;
inline SessionTableRecord SessionTable;
inline PendingRequests Pending;
// The session index of the last successful login to the open device.
inline int16_t CurrentSession = 0;
// The usable adapter in use, -1 when none: frames are read only while it is set.
inline int CurrentAdapterIndex = -1;
// Set by a reply handler that stored a matching reply; cleared by each wait.
inline int ReplyFlag = 0;
inline CAdapter GlobalAdapter;
// The usable adapter count of the last InitAdapters.
inline int UsableAdapterCount = 0;
inline DeviceSettingsRecord DeviceSettings;
// The model text of the device being opened; chooses whether its
// configuration is unpacked.
inline std::string CurrentModel;

// The devices of the last discovery in the order shown, filled by the main
// window; the first ListedCount entries are valid. A discovery sets
// ListedCount to 0 and SelectedDeviceIndex to -1 before it rebuilds the list.
inline std::array<DeviceRecord, kDeviceListCapacity> DeviceList{};
inline int ListedCount = 0;
// The entry of the device the user opened, -1 for none.
inline int SelectedDeviceIndex = -1;
// The password typed for the opened device (at most 32 characters), used by
// every login to it.
inline std::string CurrentPassword;

inline SurveyTableRecord SurveyTable;
inline StationTableRecord StationTable;

struct DriverServiceResetCounts {
  int some = 0;  // ResetDriverServices calls
  int all = 0;   // ResetAllDriverServices calls
};
inline DriverServiceResetCounts DriverServiceResets;

// Closes the global adapter and puts every value above back to its start.
void ResetLinkState();

}  // namespace devlink
