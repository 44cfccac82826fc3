/*
 * Stores the packet size, repeat count and timeout that the send loop works with; the timeout is
 * read again for each wait.
 */
#include "link/requests/link_params.h"

#include "link/codec/mgmt_packet.h"
#include "link/state/link_state.h"

namespace devlink {

MgmtResult SetLinkParams(int maxPacketSize, uint8_t sendRepeatCount, uint16_t replyTimeoutMs) {
  // Only the upper limit is tested; PacketSpace turns a negative size into 0.
  if (maxPacketSize > static_cast<int>(kMgmtMaxPacketSize)) return kMgmtDoesNotFit;
  LinkParams = {maxPacketSize, sendRepeatCount, replyTimeoutMs};
  return kMgmtOk;
}

MgmtResult SetReplyTimeout(uint16_t replyTimeoutMs) {
  LinkParams.replyTimeoutMs = replyTimeoutMs;
  return kMgmtOk;
}

uint16_t GetReplyTimeout() {
  return LinkParams.replyTimeoutMs;
}

}  // namespace devlink
