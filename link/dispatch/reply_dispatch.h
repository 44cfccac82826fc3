// Routing received packets to the reply handlers. A handler stores a reply
// only when it answers the waiting request of its kind: same device, same
// sequence, same session and the kind's further fields. Then it ends the wait
// (SetReplyFlag). A body shorter than the fields a handler reads is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "link/codec/mgmt_packet.h"
#include "link/state/device_address.h"
#include "link/state/mgmt_result.h"

namespace devlink {

// Called for every packet that passed CheckMgmtPacket; the sender carries the
// frame's source MAC, the body is the L - 4 bytes after the header.
void DispatchMgmtReply(const DeviceAddress& sender, const MgmtHeader& header,
                       std::span<const uint8_t> body);

void HandleDiscoveryReply(const DeviceAddress& sender, const MgmtHeader& header,
                          std::span<const uint8_t> body);
void HandleGetReply(const DeviceAddress& sender, const MgmtHeader& header,
                    std::span<const uint8_t> body);
// Login answers, and the devices' questions whether a session is still valid,
// which are answered at once.
void HandleSessionPacket(const DeviceAddress& sender, const MgmtHeader& header,
                         std::span<const uint8_t> body);
// A device gives up a session slot.
void HandleLogoutNotice(const DeviceAddress& sender, const MgmtHeader& header,
                        std::span<const uint8_t> body);
void HandleSetReply(const DeviceAddress& sender, const MgmtHeader& header,
                    std::span<const uint8_t> body);
void HandleOpenReply(const DeviceAddress& sender, const MgmtHeader& header,
                     std::span<const uint8_t> body);
void HandleCloseReply(const DeviceAddress& sender, const MgmtHeader& header,
                      std::span<const uint8_t> body);
void HandleReadReply(const DeviceAddress& sender, const MgmtHeader& header,
                     std::span<const uint8_t> body);
void HandleWriteReply(const DeviceAddress& sender, const MgmtHeader& header,
                      std::span<const uint8_t> body);
void HandleCommandReply(const DeviceAddress& sender, const MgmtHeader& header,
                        std::span<const uint8_t> body);

// Checks a get reply's element list (wire form) and copies it into the
// waiting get's buffer: 1 when no terminator is reachable, 8 when the list is
// longer than the buffer, 0 when it was copied.
MgmtResult CheckGetReplyList(std::span<const uint8_t> list);

}  // namespace devlink
