/*
 * Logs in to a device and out again, keeping the session table in step. A login has no slot until
 * the device answers, so it waits on its own record inside the session table and fills the slot
 * afterwards. A logout frees the slot first and then sends a single frame.
 */
#include "link/codec/packet_builder.h"
#include "link/requests/mgmt_requests.h"
#include "link/requests/request_loop.h"
#include "link/requests/sessions.h"
#include "link/state/link_state.h"
#include "link/transport/frame_transport.h"

namespace devlink {

MgmtResult MgmtLogin(const DeviceAddress& target, std::string_view user, std::string_view password,
                     int16_t& index) {
  PendingLogin& login = SessionTable.login;
  if (login.busy != 0) return kMgmtKindBusy;
  login.target = target;
  const uint16_t sequence = TakeSequence();
  PacketBuffer buffer;
  const size_t length = BuildMgmtPacket(PacketSpace(buffer), target.deviceId, SourceId, sequence,
                                        SessionPacket{kSessionLogin, 0, 0, user, password});
  if (length == 0) return kMgmtDoesNotFit;

  // Done by hand because StartPending copies the address from a session slot, and none is known
  // yet; login.target already holds it.
  login.sequence = sequence;
  login.status = kMgmtNoReply;
  login.busy = 1;
  SendUntilAnswered(login, std::span(buffer).first(length));
  if (login.status != kMgmtOk) return login.status;
  // The device names the slot; only 1..8 exist.
  if (!IsSessionIndex(login.sessionIndex)) return kMgmtBadSession;
  // The device's choice decides: a slot already in use is overwritten with the new target.
  SessionSlot& slot = SessionTable.entries[login.sessionIndex];
  slot.inUse = 1;
  slot.address = target;
  slot.state = 1;
  index = static_cast<int16_t>(login.sessionIndex);
  return kMgmtOk;
}

MgmtResult MgmtLogout(int16_t index) {
  // This is also the range check, so it must precede the table access. Freeing leaves the address
  // in place, which the frame below still needs.
  if (!FreeSession(index)) return kMgmtBadSession;
  const SessionSlot& slot = SessionTable.entries[index];
  PacketBuffer buffer;
  const size_t length = BuildMgmtPacket(PacketSpace(buffer), slot.address.deviceId, SourceId,
                                        TakeSequence(), LogoutPacket{static_cast<uint16_t>(index)});
  if (length == 0) return kMgmtDoesNotFit;
  SendMgmtFrame(slot.address, std::span(buffer).first(length));
  return kMgmtOk;
}

}  // namespace devlink
