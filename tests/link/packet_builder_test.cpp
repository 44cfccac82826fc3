/*
 * Pins the wire format of BuildMgmtPacket byte by byte, and the inputs it turns down by returning
 * a length of 0. A table pairs build functions with the expected hex text and one loop runs them;
 * the tests after it cover the conversion of in-memory lists, the exact size limits, incomplete
 * bodies and the login text limit. The sizes follow from one sum: 13 bytes up to and including the
 * length field, 4 for sequence and type, the body, and 2 for the CRC.
 */
#include "link/codec/packet_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "link/codec/mgmt_crc.h"
#include "tests/link/test_bytes.h"

namespace devlink {
namespace {

using testing::Bytes;
using testing::Hex;
using testing::InMemoryList;
using testing::Record;
using testing::ToHex;

TEST(MgmtCrc16, MatchesTheXmodemCheckValue) {
  const std::string check = "123456789";
  // 0x31C3 is the standard check value of CRC-16/XMODEM for these nine digits, with a starting
  // value of 0. No bytes at all give 0, here even with a null pointer.
  EXPECT_EQ(MgmtCrc16(reinterpret_cast<const uint8_t*>(check.data()), check.size(), 0), 0x31C3);
  EXPECT_EQ(MgmtCrc16(nullptr, 0, 0), 0);
}

// One row of the table: build writes the packet into the buffer it is given and returns the
// length. The text must match the output of ToHex to the character, so a literal split over two
// lines keeps the blank at the end of its first part.
struct GoldenPacket {
  const char* name;
  std::function<size_t(std::span<uint8_t>)> build;
  const char* bytes;
};

const uint8_t kReadData[] = {0xDE, 0xAD, 0xBE};
const uint8_t kWriteData[] = {0x01, 0x02};
const uint8_t kCommand[] = {0x04, 0x00, 0x01, 0x00};
const uint8_t kAccepted[] = {0x00, 0x00};
// The closing 0xFFFF ends the tag list and is itself written to the wire.
const uint16_t kTags[] = {1, 0x1202, 0xFFFF};
// The lists stand at namespace scope because the build lambdas capture nothing and reach their
// data from here.
const InMemoryList kReplyList = InMemoryList().Add(17, "ab").Add(22, "\x06").End();
const InMemoryList kSetList = InMemoryList().Add(20, "net").End();

// The logout row shows the layout: F6 00 magic, 00 reserved, destination 5, source 6, length 6,
// sequence 9, type 5, the body 00 03 and the CRC 73 EF. The length covers sequence, type and body,
// 2 + 2 + 2 bytes.
const GoldenPacket kGoldenPackets[] = {
    {"discovery request",
     [](auto b) {
       // A record without a value still writes its tag and a length of 0, three bytes each: 4 + 3
       // * 3 = 13, the length 0D.
       return BuildMgmtPacket(b, 0, 0, 1, DiscoveryRequest{{Record(3), Record(4), Record(5)}});
     },
     "F6 00 00 00 00 00 00 00 00 00 00 00 0D 00 01 00 00 00 03 00 00 04 00 00 05 00 BD F3"},
    {"discovery reply",
     [](auto b) {
       return BuildMgmtPacket(
           b, 0x11223344, 0xA1B2C3D4, 7,
           DiscoveryReply{{Record(3, "Y-ARC"), Record(4, "x"), Record(5, "KQ642"),
                           Record(7, "\x01"), Record(0x1202, "ap")}});
     },
     "F6 00 00 11 22 33 44 A1 B2 C3 D4 00 21 00 07 00 01 00 03 05 59 2D 41 52 43 00 04 01 78 00 "
     "05 05 4B 51 36 34 32 00 07 01 01 12 02 02 61 70 A4 2A"},
    {"get request",
     [](auto b) {
       return BuildMgmtPacket(b, 0x0A0B0C0D, 0x01020304, 0x1234, GetRequest{3, kTags});
     },
     "F6 00 00 0A 0B 0C 0D 01 02 03 04 00 0C 12 34 00 02 00 03 00 01 12 02 FF FF AE AE"},
    {"get reply",
     [](auto b) {
       return BuildMgmtPacket(b, 1, 2, 3, GetReply{3, 7, kReplyList.bytes()});
     },
     "F6 00 00 00 00 00 01 00 00 00 02 00 13 00 03 00 03 00 03 00 07 00 11 02 61 62 00 16 01 06 "
     "FF FF 59 35"},
    {"login",
     [](auto b) {
       // The texts follow the three 16-bit fields as records, the name under tag 0x1203 before the
       // password under 0x1201: 4 + 6 + 8 + 5 = 23, the length 17 in hex.
       return BuildMgmtPacket(b, 5, 6, 8, SessionPacket{kSessionLogin, 0, 0, "admin", "pw"});
     },
     "F6 00 00 00 00 00 05 00 00 00 06 00 17 00 08 00 04 00 01 00 00 00 00 12 03 05 61 64 6D 69 "
     "6E 12 01 02 70 77 EA B0"},
    {"login answer",
     [](auto b) {
       // Without texts no record is written, so the body is just the three 16-bit fields and the
       // length is 4 + 6 = 10.
       return BuildMgmtPacket(b, 6, 5, 8,
                              SessionPacket{.subtype = kSessionLoginAnswer, .a = 0, .b = 3});
     },
     "F6 00 00 00 00 00 06 00 00 00 05 00 0A 00 08 00 04 00 02 00 00 00 03 9C D9"},
    {"session check answer",
     [](auto b) {
       return BuildMgmtPacket(b, 9, 8, 0x55,
                              SessionPacket{.subtype = kSessionCheckAnswer, .a = 6, .b = 9});
     },
     "F6 00 00 00 00 00 09 00 00 00 08 00 0A 00 55 00 04 00 04 00 06 00 09 10 A2"},
    {"logout", [](auto b) { return BuildMgmtPacket(b, 5, 6, 9, LogoutPacket{3}); },
     "F6 00 00 00 00 00 05 00 00 00 06 00 06 00 09 00 05 00 03 73 EF"},
    {"set request",
     [](auto b) {
       return BuildMgmtPacket(b, 5, 6, 10, SetRequest{3, kSetList.bytes()});
     },
     "F6 00 00 00 00 00 05 00 00 00 06 00 0E 00 0A 00 06 00 03 00 14 03 6E 65 74 FF FF 4F 55"},
    {"set reply",
     [](auto b) {
       return BuildMgmtPacket(b, 6, 5, 10, SetReply{3, 0});
     },
     "F6 00 00 00 00 00 06 00 00 00 05 00 08 00 0A 00 07 00 03 00 00 CD CA"},
    {"open request",
     [](auto b) {
       // The name goes out with a closing zero byte that the length counts: 4 + 2 + 1 + 6 + 1 =
       // 14.
       return BuildMgmtPacket(b, 5, 6, 11, OpenFileRequest{3, kFileModeRead, "ap.cfg"});
     },
     "F6 00 00 00 00 00 05 00 00 00 06 00 0E 00 0B 00 08 00 03 01 61 70 2E 63 66 67 00 FC 65"},
    {"open reply",
     [](auto b) {
       return BuildMgmtPacket(b, 6, 5, 11, OpenFileReply{3, 0, 0x42, 0x12345});
     },
     "F6 00 00 00 00 00 06 00 00 00 05 00 0E 00 0B 00 09 00 03 00 00 00 42 00 01 23 45 BA 73"},
    {"close request",
     [](auto b) {
       return BuildMgmtPacket(b, 5, 6, 12, CloseFileRequest{3, 0x42});
     },
     "F6 00 00 00 00 00 05 00 00 00 06 00 08 00 0C 00 0A 00 03 00 42 25 13"},
    {"close reply",
     [](auto b) {
       return BuildMgmtPacket(b, 6, 5, 12, CloseFileReply{3, 0x42, 0});
     },
     "F6 00 00 00 00 00 06 00 00 00 05 00 0A 00 0C 00 0B 00 03 00 42 00 00 63 20"},
    {"read request",
     [](auto b) {
       // On the wire 1024 takes two bytes, 04 00, and 2048 takes four, 00 00 08 00.
       return BuildMgmtPacket(b, 5, 6, 13, ReadBlockRequest{3, 0x42, 1024, 2048});
     },
     "F6 00 00 00 00 00 05 00 00 00 06 00 0E 00 0D 00 0C 00 03 00 42 04 00 00 00 08 00 A7 1E"},
    {"read reply",
     [](auto b) {
       return BuildMgmtPacket(b, 6, 5, 13, ReadBlockReply{3, 0x42, 0, 3, 2048, kReadData});
     },
     "F6 00 00 00 00 00 06 00 00 00 05 00 13 00 0D 00 0D 00 03 00 42 00 00 00 03 00 00 08 00 DE "
     "AD BE 07 79"},
    {"read reply with a status carries no data",
     [](auto b) {
       // The status 4 leaves the data out, but the count is still written as 04 00. That count
       // exceeds the three bytes at hand, yet the packet is built, since none of them is needed.
       return BuildMgmtPacket(b, 6, 5, 13, ReadBlockReply{3, 0x42, 4, 1024, 2048, kReadData});
     },
     "F6 00 00 00 00 00 06 00 00 00 05 00 10 00 0D 00 0D 00 03 00 42 00 04 04 00 00 00 08 00 F6 "
     "15"},
    {"write request",
     [](auto b) {
       return BuildMgmtPacket(b, 5, 6, 14, WriteBlockRequest{3, 0x42, 2, 1024, kWriteData});
     },
     "F6 00 00 00 00 00 05 00 00 00 06 00 10 00 0E 00 0E 00 03 00 42 00 02 00 00 04 00 01 02 2D "
     "3A"},
    {"write reply",
     [](auto b) {
       return BuildMgmtPacket(b, 6, 5, 14, WriteBlockReply{3, 0x42, 0, 2, 1024});
     },
     "F6 00 00 00 00 00 06 00 00 00 05 00 10 00 0E 00 0F 00 03 00 42 00 00 00 02 00 00 04 00 59 "
     "7F"},
    {"command request",
     [](auto b) {
       return BuildMgmtPacket(b, 5, 6, 15, CommandRequest{3, 4, kCommand});
     },
     "F6 00 00 00 00 00 05 00 00 00 06 00 0C 00 0F 00 14 00 03 00 04 04 00 01 00 EC 66"},
    {"command reply",
     [](auto b) {
       return BuildMgmtPacket(b, 6, 5, 15, CommandReply{3, 0, 2, kAccepted});
     },
     "F6 00 00 00 00 00 06 00 00 00 05 00 0C 00 0F 00 15 00 03 00 00 00 02 00 00 19 E3"},
};

TEST(BuildMgmtPacket, WritesTheGoldenBytesOfEveryType) {
  for (const GoldenPacket& golden : kGoldenPackets) {
    SCOPED_TRACE(golden.name);
    std::array<uint8_t, kMgmtMaxPacketSize> buffer{};
    const size_t length = golden.build(buffer);
    // Only the returned length is turned into text, so a refused build gives an empty string and
    // fails against the golden bytes.
    EXPECT_EQ(ToHex(buffer.data(), length), golden.bytes);
  }
}

TEST(BuildMgmtPacket, AnInMemoryTagIsHostOrderAndGoesOutBigEndian) {
  const InMemoryList list = InMemoryList().Add(17, "").End();
  // Tag 17 lies low byte first, as on a little-endian host; then come the value length 0 and the
  // terminator.
  EXPECT_EQ(ToHex(list.bytes()), "11 00 00 FF FF");
  std::array<uint8_t, kMgmtMaxPacketSize> buffer{};
  const size_t length = BuildMgmtPacket(buffer, 0, 0, 0, SetRequest{1, list.bytes()});
  // 13 + 4 + 2 for the first body field + 5 list bytes + 2 = 26, which puts the list at offset 19.
  ASSERT_EQ(length, 26u);
  EXPECT_EQ(ToHex(buffer.data() + 19, 5), "00 11 00 FF FF");
}

// A set list of five 255-byte elements and one of the given length.
size_t BuildSetOfSize(uint8_t lastLength) {
  InMemoryList list;
  for (int i = 0; i < 5; ++i) list.Add(static_cast<uint16_t>(100 + i), std::string(255, 'x'));
  list.Add(200, std::string(lastLength, 'y')).End();
  std::array<uint8_t, kMgmtMaxPacketSize> buffer{};
  return BuildMgmtPacket(buffer, 0, 0, 0, SetRequest{1, list.bytes()});
}

TEST(BuildMgmtPacket, FillsThePacketUpToTheMaximumSizeAndNoFurther) {
  // Each element costs 3 bytes besides its value: 19 bytes before the list, 5 * 258 = 1290, 3 +
  // 184 = 187, then 2 for the terminator and 2 for the CRC make 1500.
  EXPECT_EQ(BuildSetOfSize(184), kMgmtMaxPacketSize);
  EXPECT_EQ(BuildSetOfSize(185), 0u);

  std::array<uint8_t, kMgmtMaxPacketSize> buffer{};
  const Bytes data(1477, 0x5A);
  // The command has two 16-bit fields before its data: 13 + 4 + 4 + 1477 + 2 = 1500.
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, CommandRequest{1, 1477, data}), kMgmtMaxPacketSize);
  const Bytes more(1478, 0x5A);
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, CommandRequest{1, 1478, more}), 0u);
}

TEST(BuildMgmtPacket, TheBufferSizeIsTheMaximumPacketSize) {
  std::array<uint8_t, 100> small{};
  const Bytes data(100, 1);
  // The count and not the span decides how much is copied: 77 of the 100 bytes give 13 + 4 + 4 +
  // 77 + 2 = 100, which just fits.
  EXPECT_EQ(BuildMgmtPacket(small, 0, 0, 0, CommandRequest{1, 77, data}), 100u);
  EXPECT_EQ(BuildMgmtPacket(small, 0, 0, 0, CommandRequest{1, 78, data}), 0u);
  // A logout needs 21 bytes. In 18 the 17 bytes before the body would fit, but not the body and
  // the CRC.
  EXPECT_EQ(BuildMgmtPacket(std::span<uint8_t>(small).first(18), 0, 0, 0, LogoutPacket{1}), 0u);
}

TEST(BuildMgmtPacket, RefusesBodiesItCannotCompleteFromTheCallersBytes) {
  std::array<uint8_t, kMgmtMaxPacketSize> buffer{};
  // Without 0xFFFF nothing marks the end of the tags inside the span, so the build is refused
  // rather than reading on.
  const uint16_t noTerminator[] = {1, 2};
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, GetRequest{1, noTerminator}), 0u);

  InMemoryList unterminated = InMemoryList().Add(17, "abc");
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, SetRequest{1, unterminated.bytes()}), 0u);
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, GetReply{1, 0, unterminated.bytes()}), 0u);
  // The last element claims more value bytes than the list holds.
  Bytes cut = InMemoryList().Add(17, "abc").bytes();
  // This leaves 11 00 03 61 62: the length byte says 3, but two value bytes follow.
  cut.pop_back();
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, SetRequest{1, cut}), 0u);

  const uint8_t two[] = {1, 2};
  // A count above the bytes supplied is refused; a smaller one is allowed, as the buffer size test
  // shows.
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, CommandRequest{1, 3, two}), 0u);
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, WriteBlockRequest{1, 1, 3, 0, two}), 0u);
}

// The limit holds for name and password separately and is tighter than the one-byte record length,
// which could express 255.
TEST(BuildMgmtPacket, LoginTextsAreAtMost127Bytes) {
  std::array<uint8_t, kMgmtMaxPacketSize> buffer{};
  const std::string longest(127, 'p');
  const std::string tooLong(128, 'p');
  EXPECT_NE(BuildMgmtPacket(buffer, 0, 0, 0, SessionPacket{kSessionLogin, 0, 0, "admin", longest}),
            0u);
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, SessionPacket{kSessionLogin, 0, 0, "admin", tooLong}),
            0u);
  EXPECT_EQ(BuildMgmtPacket(buffer, 0, 0, 0, SessionPacket{kSessionLogin, 0, 0, tooLong, "pw"}),
            0u);
}

}  // namespace
}  // namespace devlink
