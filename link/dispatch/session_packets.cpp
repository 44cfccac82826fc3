/*
 * Handles the packets that concern whole sessions. A login answer completes the login waiting in
 * SessionTable, a device's question about a session is answered at once from the slot's owner
 * state, and a logout notice frees the slot. Questions and notices belong to no waiting request,
 * so they are matched by session index and sender.
 */
#include <array>

#include "link/codec/body_reader.h"
#include "link/codec/packet_builder.h"
#include "link/dispatch/reply_dispatch.h"
#include "link/requests/sessions.h"
#include "link/state/link_state.h"
#include "link/transport/frame_transport.h"
#include "link/transport/reply_wait.h"

namespace devlink {
namespace {

constexpr uint16_t kSessionValid = 0;

void StoreLoginAnswer(const DeviceAddress& sender, const MgmtHeader& header, uint16_t status,
                      uint16_t index) {
  PendingLogin& login = SessionTable.login;
  // No session is compared here, because the login answer is what brings the session index.
  if (login.busy != 1 || !SameDevice(sender, login.target) || header.sequence != login.sequence)
    return;
  login.status = status;
  login.sessionIndex = index;
  SetReplyFlag();
}

// Tells the device whether it still holds the session it asks about, echoing
// its sequence, with the two ids swapped.
void AnswerSessionCheck(const DeviceAddress& sender, const MgmtHeader& header, uint16_t index) {
  const uint16_t answer =
      SessionOwnerState(index, sender) != 0 ? kSessionValid : uint16_t{kMgmtSessionInvalid};
  std::array<uint8_t, kMgmtMaxPacketSize> packet;
  const size_t length =
      BuildMgmtPacket(packet, header.sourceId, header.destinationId, header.sequence,
                      SessionPacket{.subtype = kSessionCheckAnswer, .a = answer, .b = index});
  if (length != 0) SendMgmtFrame(sender, std::span(packet).first(length));
}

}  // namespace

void HandleSessionPacket(const DeviceAddress& sender, const MgmtHeader& header,
                         std::span<const uint8_t> body) {
  MgmtBodyReader reader(body);
  const uint16_t subtype = reader.U16();
  // The use of the two words depends on the subtype: a login answer carries the status and then
  // the index, while a check has its index in the second word and the first is ignored.
  const uint16_t a = reader.U16();
  const uint16_t b = reader.U16();
  if (!reader.ok()) return;
  if (subtype == kSessionLoginAnswer) {
    StoreLoginAnswer(sender, header, a, b);
  } else if (subtype == kSessionCheck) {
    AnswerSessionCheck(sender, header, b);
  }
}

void HandleLogoutNotice(const DeviceAddress& sender, const MgmtHeader&,
                        std::span<const uint8_t> body) {
  MgmtBodyReader reader(body);
  const uint16_t index = reader.U16();
  if (!reader.ok()) return;
  // The sender must own the slot; a notice from another device that names the same index frees
  // nothing.
  if (SessionOwnerState(index, sender) != 0) FreeSession(index);
}

}  // namespace devlink
