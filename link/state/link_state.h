// The device link's program-wide state, all in one place. Every operation of
// the link runs on the user-interface thread and reads and writes these.
#pragma once

#include <cstdint>
#include <string>

#include "link/adapter/c_adapter.h"
#include "link/settings/device_settings.h"
#include "link/state/link_parameters.h"
#include "link/state/pending_request.h"
#include "link/state/session_table.h"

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

struct DriverServiceResetCounts {
  int some = 0;  // ResetDriverServices calls
  int all = 0;   // ResetAllDriverServices calls
};
inline DriverServiceResetCounts DriverServiceResets;

// Closes the global adapter and puts every value above back to its start.
void ResetLinkState();

}  // namespace devlink
