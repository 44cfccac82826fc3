/*
 * Broadcasts one discovery packet repeatedly and lets the shared discovery record gather answers
 * while it waits. The record borrows the caller's array for that time, so the array must stay
 * valid until the call returns.
 */
#include "link/codec/packet_builder.h"
#include "link/requests/mgmt_requests.h"
#include "link/requests/request_loop.h"
#include "link/state/link_state.h"
#include "link/transport/frame_transport.h"
#include "link/transport/reply_wait.h"

namespace devlink {

MgmtResult DiscoverDevices(const std::array<MgmtElementRecord, 3>& elements, ProbeRecord* records,
                           int& count) {
  PendingDiscovery& discovery = Pending.discovery;
  // count carries the capacity in and the result out, so it is saved before being zeroed for the
  // early returns.
  const int capacity = count;
  count = 0;
  if (discovery.busy != 0) return kMgmtKindBusy;
  const uint16_t sequence = TakeSequence();
  PacketBuffer buffer;
  const size_t length =
      BuildMgmtPacket(PacketSpace(buffer), 0, SourceId, sequence, DiscoveryRequest{elements});
  if (length == 0) return kMgmtDoesNotFit;

  discovery.records = records;
  discovery.capacity = capacity;
  discovery.count = 0;
  discovery.busy = 1;
  const DeviceAddress broadcast;  // address length 0
  // Replies never end a discovery's wait early: each send waits the full timeout.
  for (int i = 0; i < LinkParams.sendRepeatCount; ++i) {
    SendMgmtFrame(broadcast, std::span(buffer).first(length));
    WaitForReply(LinkParams.replyTimeoutMs);
  }
  discovery.busy = 0;
  count = discovery.count;
  return kMgmtOk;
}

}  // namespace devlink
