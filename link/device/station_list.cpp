/*
 * Asks the device for its stations with one command and rewrites StationTable from the reply. The
 * number of entries is the smallest of what the device reports, what the reply holds and what the
 * table can take. When the request fails or brings no data, the previous table stays as it was.
 */
#include "link/device/station_list.h"

#include <algorithm>

#include "link/device/device_command_request.h"
#include "link/device/reply_timeout_scope.h"
#include "link/state/link_state.h"

namespace devlink {
namespace {

// The reply: a byte not used, the number of stations, then one entry per
// station: MAC address, a byte not used, connected, 802.11b, WDS link.
constexpr size_t kCountOffset = 1;
constexpr size_t kFirstEntry = 2;
constexpr size_t kWireEntrySize = 10;
constexpr size_t kWireConnected = 7;
constexpr size_t kWire11b = 8;
constexpr size_t kWireWds = 9;

uint8_t Flag(uint8_t wire) {
  return wire != 0 ? 1 : 0;
}

}  // namespace

bool FetchStationList(uint16_t code, uint16_t replyTimeoutMs) {
  CommandOutcome outcome;
  {
    const ReplyTimeoutScope timeout(replyTimeoutMs);
    outcome = SendCommand(code, false);
  }
  if (outcome.result != kMgmtOk || outcome.data.empty()) return false;

  StationTable = {};
  const std::span<const uint8_t> data = outcome.data;
  const size_t reported = data.size() > kCountOffset ? data[kCountOffset] : 0;
  // Counts whole entries only: 35 bytes hold (35 - 2) / 10 = 3. The size test comes first because
  // the unsigned subtraction would wrap for a reply shorter than two bytes.
  const size_t held = data.size() > kFirstEntry ? (data.size() - kFirstEntry) / kWireEntrySize : 0;
  const size_t count = std::min({reported, held, static_cast<size_t>(kStationCapacity)});
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* wire = data.data() + kFirstEntry + i * kWireEntrySize;
    StationEntry& entry = StationTable.entries[i];
    std::copy_n(wire, entry.mac.size(), entry.mac.begin());
    entry.connected = Flag(wire[kWireConnected]);
    entry.is11b = Flag(wire[kWire11b]);
    entry.wds = Flag(wire[kWireWds]);
  }
  StationTable.count = static_cast<uint8_t>(count);
  return true;
}

}  // namespace devlink
