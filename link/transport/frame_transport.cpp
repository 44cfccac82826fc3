/*
 * Wraps management packets in Ethernet frames and takes received frames apart again. On the way
 * in, ReceiveMgmtFrame filters by length, source and EtherType, HandleMgmtPacket checks the
 * packet, and DispatchMgmtReply gets its body. Each direction works in one static buffer, so a
 * received payload is valid only until the next read.
 */
#include "link/transport/frame_transport.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "link/codec/byte_order.h"
#include "link/codec/packet_check.h"
#include "link/dispatch/reply_dispatch.h"
#include "link/state/link_state.h"

namespace devlink {
namespace {

// Both buffers are reused by every send and read.
std::array<uint8_t, 1516> sendFrame;
std::array<uint8_t, 1520> receiveFrame;

constexpr std::array<uint8_t, kMacLength> kBroadcastMac = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

bool IsOwnAdapterMac(const uint8_t* mac) {
  const auto usable = GlobalAdapter.UsableAdapters();
  // Without a usable adapter there is no address to compare, so no frame counts as our own.
  if (CurrentAdapterIndex < 0 || CurrentAdapterIndex >= static_cast<int>(usable.size()))
    return false;
  return std::equal(usable[CurrentAdapterIndex].mac.begin(), usable[CurrentAdapterIndex].mac.end(),
                    mac);
}

}  // namespace

bool SendMgmtFrame(const DeviceAddress& target, std::span<const uint8_t> packet) {
  // The buffer has room for 1516 - 14 = 1502 packet bytes.
  if (packet.size() + kEthernetHeaderSize > sendFrame.size()) return false;
  const auto& destination = target.length == 0 ? kBroadcastMac : target.mac;
  std::copy(destination.begin(), destination.end(), sendFrame.begin());
  std::copy(GlobalAdapter.CurrentMac().begin(), GlobalAdapter.CurrentMac().end(),
            sendFrame.begin() + 6);
  sendFrame[12] = kMgmtEtherType >> 8;
  sendFrame[13] = kMgmtEtherType & 0xFF;
  std::copy(packet.begin(), packet.end(), sendFrame.begin() + kEthernetHeaderSize);
  return GlobalAdapter.WriteFrame(sendFrame.data(),
                                  static_cast<int>(packet.size()) + kEthernetHeaderSize);
}

void ReceiveMgmtFrame(int readWaitMs) {
  if (CurrentAdapterIndex == -1) return;
  // Goes in as the buffer's capacity and is then checked as the length of the frame.
  int length = static_cast<int>(receiveFrame.size());
  if (!GlobalAdapter.ReadFrame(receiveFrame.data(), length, readWaitMs)) return;
  // 15 leaves at least one byte after the header; 1514 keeps the payload span inside the 1520-byte
  // buffer.
  if (length < kMinReceivedFrame || length > kMaxReceivedFrame) return;
  const uint8_t* source = receiveFrame.data() + 6;
  if (IsOwnAdapterMac(source)) return;  // our own broadcasts come back
  if (ReadBe16(receiveFrame.data() + 12) != kMgmtEtherType) return;
  DeviceAddress sender;
  sender.length = kMacLength;
  std::copy(source, source + kMacLength, sender.mac.begin());
  HandleMgmtPacket(sender, std::span<const uint8_t>(receiveFrame.data() + kEthernetHeaderSize,
                                                    length - kEthernetHeaderSize));
}

void HandleMgmtPacket(const DeviceAddress& sender, std::span<const uint8_t> payload) {
  MgmtHeader header;
  if (!CheckMgmtPacket(payload, header)) return;
  // The body's size comes from the header's length field and not from the frame, so trailing bytes
  // the field does not count are left out.
  DispatchMgmtReply(sender, header,
                    payload.subspan(kMgmtHeaderSize, header.length - kMgmtMinLength));
}

}  // namespace devlink
