// The stations associated with the opened access point, kept in StationTable.
#pragma once

#include <cstdint>

namespace devlink {

// Sends the 2-byte command (kCommandStationList); true when the device
// answered with result 0 and data, which then replace StationTable.
bool FetchStationList(uint16_t code, uint16_t replyTimeoutMs);

}  // namespace devlink
