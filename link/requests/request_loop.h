// What every request shares: sequence numbers, the packet buffer and the
// send-and-wait loop.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "link/codec/mgmt_packet.h"
#include "link/state/device_address.h"
#include "link/state/pending_request.h"

namespace devlink {

using PacketBuffer = std::array<uint8_t, kMgmtMaxPacketSize>;

// The counter's value; the counter advances (wrapping).
uint16_t TakeSequence();
// The part of the buffer a packet may fill: the maximum packet size.
std::span<uint8_t> PacketSpace(PacketBuffer& buffer);
// Marks the kind's record as waiting for the device of the session slot.
void StartPending(PendingRequest& request, int16_t session, uint16_t sequence);
// Sends up to send-repeat count + 1 times, a reply wait after each, until the
// request's status is no longer 2; then the record stops waiting.
void SendUntilAnswered(PendingRequest& request, std::span<const uint8_t> packet);

}  // namespace devlink
