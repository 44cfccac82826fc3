/*
 * Checks which byte strings CheckMgmtPacket accepts and how ParseMgmtHeader reads the fields. The
 * cases start from two good packets and change, pad or cut them, so that each refusal has one
 * cause; PacketWithLength recomputes the CRC so that only the length field is on trial.
 */
#include "link/codec/packet_check.h"

#include <gtest/gtest.h>

#include "link/codec/mgmt_crc.h"
#include "tests/link/test_bytes.h"

namespace devlink {
namespace {

using testing::Bytes;
using testing::Hex;

const char* kDiscovery =
    "F6 00 00 00 00 00 00 00 00 00 00 00 0D 00 01 00 00 00 03 00 00 04 00 00 05 00 BD F3";
// A logout packet: 21 bytes with a correct length and CRC.
const char* kLogout = "F6 00 00 00 00 00 05 00 00 00 06 00 06 00 09 00 05 00 03 73 EF";

// 22 bytes whose length field is L and whose CRC over those L bytes is right.
Bytes PacketWithLength(uint16_t length) {
  // With 22 bytes the minimum size is met whatever L is. The CRC lands at 13 + L, so L may be at
  // most 7 here.
  Bytes bytes = Hex("F6 00 00 00 00 00 00 00 00 00 00 00 00 00 07 00 05 00 01 00 00 00");
  bytes[11] = static_cast<uint8_t>(length >> 8);
  bytes[12] = static_cast<uint8_t>(length);
  const uint16_t crc = MgmtCrc16(bytes.data() + 13, length, 0);
  bytes[13 + length] = static_cast<uint8_t>(crc >> 8);
  bytes[14 + length] = static_cast<uint8_t>(crc);
  return bytes;
}

Bytes Changed(const char* hex, size_t at, uint8_t value) {
  Bytes bytes = Hex(hex);
  bytes[at] = value;
  return bytes;
}

Bytes Padded(const char* hex, size_t size) {
  Bytes bytes = Hex(hex);
  bytes.resize(size, 0);
  return bytes;
}

Bytes Cut(const char* hex, size_t size) {
  Bytes bytes = Hex(hex);
  bytes.resize(size);
  return bytes;
}

struct CheckCase {
  const char* name;
  Bytes bytes;
  bool valid;
};

// The discovery request has L = 13 and so needs 13 + 15 = 28 bytes; cut to 27 it fails. The logout
// has all its 21 bytes but is refused until padding lifts it to at least 22. The reserved byte may
// change because the CRC starts at offset 13, while offset 20 lies inside its range. L below 4
// cannot hold sequence and type, so even a right CRC does not help.
TEST(CheckMgmtPacket, AcceptsOnlyWholePacketsWithTheirMagicLengthAndCrc) {
  const CheckCase cases[] = {
      {"the discovery request", Hex(kDiscovery), true},
      {"Ethernet padding behind the CRC", Padded(kDiscovery, 46), true},
      {"a 21-byte packet with a right length and CRC", Hex(kLogout), false},
      {"the 21-byte packet padded to a frame", Padded(kLogout, 46), true},
      {"a wrong magic", Changed(kDiscovery, 1, 0x01), false},
      {"the reserved byte set", Changed(kDiscovery, 2, 0x7F), true},
      {"fewer bytes than L + 15", Cut(kDiscovery, 27), false},
      {"a wrong CRC", Changed(kDiscovery, 27, 0xF4), false},
      {"a changed body byte", Changed(kDiscovery, 20, 0x13), false},
      {"L = 4, an empty body", PacketWithLength(4), true},
      {"L = 3", PacketWithLength(3), false},
      {"L = 2", PacketWithLength(2), false},
      {"L = 0", PacketWithLength(0), false},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    MgmtHeader header;
    EXPECT_EQ(CheckMgmtPacket(c.bytes, header), c.valid);
  }
}

TEST(ParseMgmtHeader, ReadsTheWireFieldsIntoTheHeaderRecord) {
  const Bytes bytes =
      Hex("F6 00 5A 11 22 33 44 A1 B2 C3 D4 00 0A 12 34 00 15 00 03 00 00 00 00 00");
  MgmtHeader header;
  // Parsing alone checks neither CRC nor total size: L = 10 would need 25 bytes, and these are 24.
  ASSERT_TRUE(ParseMgmtHeader(bytes, header));
  EXPECT_EQ(header.magic, 0xF600);
  EXPECT_EQ(header.reserved, 0x5A);
  EXPECT_EQ(header.destinationId, 0x11223344u);
  EXPECT_EQ(header.sourceId, 0xA1B2C3D4u);
  EXPECT_EQ(header.length, 10);
  EXPECT_EQ(header.sequence, 0x1234);
  EXPECT_EQ(header.type, 21);

  // The fields end at offset 17, yet 21 bytes are refused: the 22-byte minimum applies here too.
  EXPECT_FALSE(ParseMgmtHeader(std::span(bytes).first(21), header));
}

}  // namespace
}  // namespace devlink
