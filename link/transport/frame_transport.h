// Management packets in Ethernet frames through the global adapter.
//
//   offset 0   destination MAC (FF:FF:FF:FF:FF:FF for a target of length 0)
//   offset 6   source MAC: the open adapter's address
//   offset 12  EtherType AA AA
//   offset 14  the management packet
#pragma once

#include <cstdint>
#include <span>

#include "link/state/device_address.h"

namespace devlink {

inline constexpr uint16_t kMgmtEtherType = 0xAAAA;
inline constexpr int kEthernetHeaderSize = 14;
inline constexpr int kMinReceivedFrame = 15;
inline constexpr int kMaxReceivedFrame = 1514;
inline constexpr int kReadSliceMs = 100;

// Sends the packet in a frame to the target; true when the adapter took it.
bool SendMgmtFrame(const DeviceAddress& target, std::span<const uint8_t> packet);
// One attempt to read one frame and hand its packet to the reply handlers.
// Reads nothing while no adapter is in use (CurrentAdapterIndex -1).
void ReceiveMgmtFrame(int readWaitMs);
// Checks the payload and dispatches it; a bad packet is dropped silently.
void HandleMgmtPacket(const DeviceAddress& sender, std::span<const uint8_t> payload);

}  // namespace devlink
