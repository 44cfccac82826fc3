/*
 * Reads and writes device elements by session. Both requests build the packet first, then fill
 * their pending record and run the shared send loop. Get and set have separate records, so one may
 * run inside the other's wait, but not a second of its own kind.
 */
#include "link/codec/element_list.h"
#include "link/codec/packet_builder.h"
#include "link/requests/mgmt_requests.h"
#include "link/requests/request_loop.h"
#include "link/state/link_state.h"

namespace devlink {

MgmtResult MgmtGetElements(int16_t session, std::span<const uint16_t> tags, uint8_t* buffer,
                           int capacity) {
  PendingGet& get = Pending.get;
  if (get.busy != 0) return kMgmtKindBusy;
  if (!IsSessionIndex(session)) return kMgmtBadSession;
  const uint16_t sequence = TakeSequence();
  PacketBuffer packet;
  const size_t length =
      BuildMgmtPacket(PacketSpace(packet), SessionTable.entries[session].address.deviceId, SourceId,
                      sequence, GetRequest{static_cast<uint16_t>(session), tags});
  // Leaving here keeps the record idle, because busy is raised only in StartPending.
  if (length == 0) return kMgmtDoesNotFit;

  // The record holds the caller's pointer during the wait, so the buffer must outlive this call.
  get.list = buffer;
  get.capacity = capacity;
  StartPending(get, session, sequence);
  SendUntilAnswered(get, std::span(packet).first(length));
  return get.status;
}

// length takes part only in the terminator check; the packet builder is given the whole span.
MgmtResult MgmtSetElements(int16_t session, std::span<const uint8_t> list, size_t length) {
  if (!FindElement(list, length, kElementTerminator)) return kMgmtDoesNotFit;
  PendingRequest& set = Pending.set;
  if (set.busy != 0) return kMgmtKindBusy;
  if (!IsSessionIndex(session)) return kMgmtBadSession;
  const uint16_t sequence = TakeSequence();
  PacketBuffer packet;
  const size_t packetLength =
      BuildMgmtPacket(PacketSpace(packet), SessionTable.entries[session].address.deviceId, SourceId,
                      sequence, SetRequest{static_cast<uint16_t>(session), list});
  if (packetLength == 0) return kMgmtDoesNotFit;

  StartPending(set, session, sequence);
  SendUntilAnswered(set, std::span(packet).first(packetLength));
  return set.status;
}

}  // namespace devlink
