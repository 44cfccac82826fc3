/*
 * Puts the link code on a fake driver and host that share one clock, so waits and replies run in
 * virtual time. SetUp registers both and opens the one adapter. Respond hooks into each send:
 * ParseSent takes the newest frame apart, the test's answer function gets it, and the reply
 * packets go through FrameFrom into the driver's receive queue. RawPacket lays its bytes out by
 * hand, so a test can send any type and body.
 */
#include "tests/link/link_fixture.h"

#include <algorithm>

#include "link/codec/byte_order.h"
#include "link/codec/mgmt_crc.h"
#include "link/state/link_state.h"

namespace devlink::testing {

SentPacket ParseSent(const SentFrame& sent) {
  SentPacket parsed;
  parsed.atMs = sent.atMs;
  const Bytes& frame = sent.frame;
  // Too short for an Ethernet header: only the time is filled in and valid stays false.
  if (frame.size() < 14) return parsed;
  std::copy(frame.begin(), frame.begin() + 6, parsed.destination.begin());
  std::copy(frame.begin() + 6, frame.begin() + 12, parsed.source.begin());
  parsed.etherType = ReadBe16(frame.data() + 12);
  const std::span<const uint8_t> payload(frame.data() + 14, frame.size() - 14);
  parsed.valid = CheckMgmtPacket(payload, parsed.header);
  if (parsed.valid) {
    // The length field also counts sequence and type, and padding lies beyond it, so the header
    // and not the frame size decides where the body ends.
    const auto body = payload.subspan(kMgmtHeaderSize, parsed.header.length - kMgmtMinLength);
    parsed.body.assign(body.begin(), body.end());
  }
  return parsed;
}

Bytes RawPacket(uint16_t sequence, uint16_t type, const Bytes& body, uint32_t destinationId,
                uint32_t sourceId) {
  auto be16 = [](Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
  };
  Bytes packet{0xF6, 0x00, 0x00};
  be16(packet, static_cast<uint16_t>(destinationId >> 16));
  be16(packet, static_cast<uint16_t>(destinationId));
  be16(packet, static_cast<uint16_t>(sourceId >> 16));
  be16(packet, static_cast<uint16_t>(sourceId));
  be16(packet, static_cast<uint16_t>(4 + body.size()));
  be16(packet, sequence);
  be16(packet, type);
  packet.insert(packet.end(), body.begin(), body.end());
  // The CRC starts at offset 13, behind the length field. Two body bytes give length 6 and 13 + 6
  // + 2 = 21 bytes in all.
  be16(packet, MgmtCrc16(packet.data() + 13, packet.size() - 13, 0));
  return packet;
}

Bytes FrameFrom(const Mac& source, const Bytes& packet, uint16_t etherType) {
  Bytes frame(kProgramMac.begin(), kProgramMac.end());
  frame.insert(frame.end(), source.begin(), source.end());
  frame.push_back(static_cast<uint8_t>(etherType >> 8));
  frame.push_back(static_cast<uint8_t>(etherType));
  frame.insert(frame.end(), packet.begin(), packet.end());
  if (frame.size() < 60) frame.resize(60, 0);  // as Ethernet pads short frames
  return frame;
}

DeviceAddress AddressOf(const Mac& mac, uint32_t deviceId) {
  DeviceAddress address;
  address.length = kMacLength;
  address.mac = mac;
  address.deviceId = deviceId;
  return address;
}

void LinkTest::SetUp() {
  ResetLinkState();
  platform::SetActivePacketDriver(&driver);
  SetReplyWaitHost(&host);
  driver.AddAdapter("pc0", kProgramMac);
  InitAdapters();
  ASSERT_TRUE(GlobalAdapter.OpenAdapter(0, true));
  CurrentAdapterIndex = 0;
}

void LinkTest::TearDown() {
  // The reset comes first, while driver and host are still registered. Both are members of the
  // fixture, so the global pointers must not outlast it.
  ResetLinkState();
  SetReplyWaitHost(nullptr);
  platform::SetActivePacketDriver(nullptr);
}

void LinkTest::HoldSlot(int index, const Mac& mac, uint32_t deviceId) {
  SessionSlot& slot = SessionTable.entries[index];
  slot.inUse = 1;
  slot.address = AddressOf(mac, deviceId);
  slot.state = 1;
}

void LinkTest::Respond(Answer answer, int64_t delayMs, const Mac& device) {
  driver.onSend = [this, answer, delayMs, device](const Bytes&) {
    // onSend runs after the frame was recorded, so back() is the frame being answered.
    const SentPacket request = ParseSent(driver.sent.back());
    for (const Bytes& reply : answer(request)) driver.Deliver(FrameFrom(device, reply), delayMs);
  };
}

std::vector<SentPacket> LinkTest::Sent() const {
  std::vector<SentPacket> packets;
  for (const SentFrame& frame : driver.sent) packets.push_back(ParseSent(frame));
  return packets;
}

}  // namespace devlink::testing
