// The link on a fake driver and a fake host in virtual time, with one open
// adapter, and helpers to play the devices' side.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "link/codec/body_reader.h"
#include "link/codec/packet_builder.h"
#include "link/codec/packet_check.h"
#include "link/state/device_address.h"
#include "tests/link/fake_packet_driver.h"
#include "tests/link/fake_reply_wait_host.h"
#include "tests/link/test_bytes.h"

namespace devlink::testing {

inline constexpr Mac kProgramMac = {0x02, 0x00, 0x00, 0x00, 0x10, 0x00};
inline constexpr Mac kDeviceMac = {0x00, 0x0A, 0x0B, 0x00, 0x00, 0x01};
inline constexpr Mac kOtherDeviceMac = {0x00, 0x0A, 0x0B, 0x00, 0x00, 0x02};
inline constexpr uint32_t kDeviceId = 0x0A0B0001;
inline constexpr uint32_t kOtherDeviceId = 0x0A0B0002;

// A frame the program sent, taken apart.
struct SentPacket {
  int64_t atMs = 0;
  Mac destination{};
  Mac source{};
  uint16_t etherType = 0;
  bool valid = false;  // passed CheckMgmtPacket
  MgmtHeader header;
  Bytes body;
};
SentPacket ParseSent(const SentFrame& sent);

// A packet built with the codec.
template <typename Body>
Bytes Packet(uint16_t sequence, const Body& body, uint32_t destinationId = 0,
             uint32_t sourceId = kDeviceId) {
  Bytes packet(kMgmtMaxPacketSize);
  packet.resize(BuildMgmtPacket(packet, destinationId, sourceId, sequence, body));
  return packet;
}

// A packet of any type around the body bytes, with a right length and CRC.
Bytes RawPacket(uint16_t sequence, uint16_t type, const Bytes& body, uint32_t destinationId = 0,
                uint32_t sourceId = kDeviceId);

// The packet in a frame from the source to the program, padded to 60 bytes.
Bytes FrameFrom(const Mac& source, const Bytes& packet, uint16_t etherType = 0xAAAA);
DeviceAddress AddressOf(const Mac& mac, uint32_t deviceId = 0);

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts a session slot in use for a device, as a login would.
  void HoldSlot(int index, const Mac& mac = kDeviceMac, uint32_t deviceId = kDeviceId);
  // Every frame the program sends is answered: answer returns the reply
  // packets, which arrive from the device delayMs later.
  using Answer = std::function<std::vector<Bytes>(const SentPacket&)>;
  void Respond(Answer answer, int64_t delayMs = 1, const Mac& device = kDeviceMac);
  std::vector<SentPacket> Sent() const;

  FakeClock clock;
  FakePacketDriver driver{clock};
  FakeReplyWaitHost host{clock};
};

}  // namespace devlink::testing
