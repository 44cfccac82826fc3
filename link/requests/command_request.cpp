/*
 * Sends one command to the device of a session and hands back a view of the reply, which lives in
 * the shared pending record and not in a caller's buffer.
 */
#include "link/codec/packet_builder.h"
#include "link/requests/mgmt_requests.h"
#include "link/requests/request_loop.h"
#include "link/state/link_state.h"

namespace devlink {

MgmtResult MgmtCommand(int16_t session, std::span<const uint8_t> command, const uint8_t*& replyData,
                       int& replyLength) {
  PendingCommand& pending = Pending.command;
  // Both outputs are set before the first check, so each early return leaves a length of 0.
  replyData = pending.replyData.data();
  replyLength = 0;
  if (pending.busy != 0) return kMgmtKindBusy;
  if (!IsSessionIndex(session)) return kMgmtBadSession;
  if (command.size() > UINT16_MAX) return kMgmtDoesNotFit;
  const uint16_t sequence = TakeSequence();
  PacketBuffer packet;
  const size_t length = BuildMgmtPacket(
      PacketSpace(packet), SessionTable.entries[session].address.deviceId, SourceId, sequence,
      CommandRequest{static_cast<uint16_t>(session), static_cast<uint16_t>(command.size()),
                     command});
  if (length == 0) return kMgmtDoesNotFit;

  pending.replyLength = 0;
  StartPending(pending, session, sequence);
  SendUntilAnswered(pending, std::span(packet).first(length));
  // A device error also passes on its reply length; only a request that got no answer keeps 0.
  if (pending.status != kMgmtNoReply) replyLength = pending.replyLength;
  return pending.status;
}

}  // namespace devlink
