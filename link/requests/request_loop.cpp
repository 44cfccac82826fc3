/*
 * Supplies the steps the requests share, from numbering a packet to repeating it until a status
 * arrives. The status in the pending record links the two sides: the loop only watches it, and it
 * has to change during WaitForReply.
 */
#include "link/requests/request_loop.h"

#include <algorithm>

#include "link/state/link_state.h"
#include "link/state/mgmt_result.h"
#include "link/transport/frame_transport.h"
#include "link/transport/reply_wait.h"

namespace devlink {

uint16_t TakeSequence() {
  return SessionTable.sequenceCounter++;
}

std::span<uint8_t> PacketSpace(PacketBuffer& buffer) {
  // The clamp keeps the span inside the array: a setting of 576 gives the first 576 bytes, a
  // negative one an empty span.
  const int size = std::clamp(LinkParams.maxPacketSize, 0, static_cast<int>(buffer.size()));
  return std::span<uint8_t>(buffer).first(static_cast<size_t>(size));
}

void StartPending(PendingRequest& request, int16_t session, uint16_t sequence) {
  // The send loop runs only while this value stands, so an old status would stop it before the
  // first frame.
  request.status = kMgmtNoReply;
  request.target = SessionTable.entries[session].address;  // in use or not
  request.session = static_cast<uint16_t>(session);
  request.sequence = sequence;
  request.busy = 1;
}

void SendUntilAnswered(PendingRequest& request, std::span<const uint8_t> packet) {
  const int sends = LinkParams.sendRepeatCount + 1;
  // With a repeat count of 2 there are at most three sends.
  for (int i = 0; i < sends && request.status == kMgmtNoReply; ++i) {
    SendMgmtFrame(request.target, packet);
    WaitForReply(LinkParams.replyTimeoutMs);
  }
  // Cleared after a timeout too, or later requests of this kind would keep getting kMgmtKindBusy.
  request.busy = 0;
}

}  // namespace devlink
