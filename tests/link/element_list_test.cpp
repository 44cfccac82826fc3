/*
 * Checks the reading and writing of element lists and the reader for fixed fields. In a received
 * list each element is a 16-bit tag with its high byte first, a length byte and the value, and FF
 * FF ends the list. CopyElement and GetElementText look up a tag and copy its value, into a record
 * or a plain field, while PutElement writes the tag in host order instead.
 */
#include "link/codec/element_list.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "link/codec/body_reader.h"
#include "tests/link/test_bytes.h"

namespace devlink {
namespace {

using testing::Bytes;
using testing::Hex;
using testing::WireList;

// The expected value is the offset of the element's tag, or nullopt when the walk cannot reach it.
struct FindCase {
  const char* name;
  Bytes list;     // the bytes the caller holds
  size_t length;  // the length the walk is bounded by
  uint16_t tag;
  std::optional<size_t> expected;
};

// The elements lie at 0 and 5 and the terminator at 13. An absent tag gives 13 and not nullopt, so
// a caller has to tell the terminator from a real hit. The length is not a strict bound: an
// element that needs 11 bytes is found with length 10 if the bytes are held.
TEST(FindElement, WalksTheListWithinItsLengthAndTheHeldBytes) {
  const Bytes list = WireList().Add(3, "ab").Add(5, "KQ640").End().bytes();  // 15 bytes
  const FindCase cases[] = {
      {"the first element", list, list.size(), 3, 0},
      {"a later element", list, list.size(), 5, 5},
      {"an absent tag gives the terminator", list, list.size(), 9, 13},
      {"the terminator test", list, list.size(), 0xFFFF, 13},
      {"a terminator exactly at the length", list, 13, 0xFFFF, 13},
      {"a value past the length", list, 9, 5, std::nullopt},
      {"length 10 holds an 8-byte value that needs 11 bytes",
       Hex("00 07 08 01 02 03 04 05 06 07 08 FF FF"), 10, 7, 0},
      {"but not when only those 10 bytes are held", Hex("00 07 08 01 02 03 04 05 06 07"), 10, 7,
       std::nullopt},
      {"no reachable terminator", WireList().Add(3, "ab").bytes(), 5, 0xFFFF, std::nullopt},
      {"an element header cut by the held bytes", Hex("00 03 02 61 62 00 05"), 7, 5, std::nullopt},
      {"an empty list", Bytes{}, 0, 0xFFFF, std::nullopt},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindElement(c.list, c.length, c.tag), c.expected);
  }
}

TEST(CopyElement, CopiesAFoundElementThatFitsTheCapacity) {
  const Bytes list = WireList().Add(0x1202, "name").End().bytes();
  MgmtElementRecord record;
  // The capacity covers the 3 header bytes as well: 3 + 4 = 7 fits, and 6 below does not.
  ASSERT_TRUE(CopyElement(list, list.size(), 0x1202, record, 7));
  EXPECT_EQ(record.tag, 0x1202);
  EXPECT_EQ(record.length, 4);
  EXPECT_EQ(std::string(record.value.begin(), record.value.begin() + 4), "name");

  MgmtElementRecord small;
  EXPECT_FALSE(CopyElement(list, list.size(), 0x1202, small, 6));
  EXPECT_EQ(small.length, 0);
}

TEST(CopyElement, AnAbsentTagLeavesTheRecordUntouched) {
  // The byte after the terminator is not zero.
  Bytes list = WireList().Add(3, "ab").End().bytes();
  // Read as an element, the terminator would now have length 0x42. It must not be copied, even
  // when 0xFFFF itself is asked for.
  list.push_back(0x42);
  MgmtElementRecord record = testing::Record(99, "keep");
  EXPECT_FALSE(CopyElement(list, list.size(), 4, record, kElementRecordCapacity));
  EXPECT_FALSE(CopyElement(list, list.size(), 0xFFFF, record, kElementRecordCapacity));
  EXPECT_EQ(record.tag, 99);
  EXPECT_EQ(record.length, 4);
}

// A shorter text is padded with zeros to the end of the field. One that fills the field, or is cut
// to it, gets no NUL and still returns true.
TEST(GetElementText, GivesAFieldOfExactlyItsSize) {
  const std::string accessList(192, '\x11');
  const Bytes list = WireList().Add(20, "hello").Add(51, accessList).End().bytes();

  std::array<uint8_t, 34> essid;
  essid.fill(0xAA);
  ASSERT_TRUE(GetElementText(essid, 20, list, list.size()));
  std::array<uint8_t, 34> expected{'h', 'e', 'l', 'l', 'o'};  // the NUL and 28 zeros behind it
  EXPECT_EQ(essid, expected);

  std::array<uint8_t, 192> macs{};
  ASSERT_TRUE(GetElementText(macs, 51, list, list.size()));
  EXPECT_EQ(std::string(macs.begin(), macs.end()), accessList);

  std::array<uint8_t, 3> cut{};
  ASSERT_TRUE(GetElementText(cut, 20, list, list.size()));
  EXPECT_EQ(std::string(cut.begin(), cut.end()), "hel");
}

TEST(GetElementText, AnAbsentTagLeavesTheDestinationUntouched) {
  Bytes list = WireList().Add(20, "hello").End().bytes();
  list.push_back(0x42);
  std::array<uint8_t, 4> field;
  field.fill(0xAA);
  EXPECT_FALSE(GetElementText(field, 17, list, list.size()));
  EXPECT_EQ(field, (std::array<uint8_t, 4>{0xAA, 0xAA, 0xAA, 0xAA}));
}

// The expected bytes are those of a little-endian host: 22 becomes 16 00. An element without a
// value takes just its 3 header bytes, so a null pointer is fine there.
TEST(PutElement, WritesAHostOrderElementAndReturnsThePositionBehindIt) {
  std::array<uint8_t, 8> buffer{};
  const uint8_t value[] = {0x06};
  uint8_t* behind = PutElement(22, 1, value, buffer.data());
  EXPECT_EQ(behind, buffer.data() + 4);
  behind = PutElement(0x1201, 0, nullptr, behind);
  EXPECT_EQ(behind, buffer.data() + 7);
  EXPECT_EQ(testing::ToHex(buffer.data(), 7), "16 00 01 06 01 12 00");
}

TEST(MgmtBodyReader, FailsOnceAReadPassesTheEndOfTheBody) {
  const Bytes body = Hex("00 03 00 07 00 00 00 2A 09");
  MgmtBodyReader reader(body);
  EXPECT_EQ(reader.U16(), 3);
  EXPECT_EQ(reader.U16(), 7);
  EXPECT_EQ(reader.U32(), 42u);
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(reader.Rest().size(), 1u);
  // One byte is left and two are needed. The read gives 0 and the reader fails for good, so the
  // remaining 09 is not handed out by U8 either.
  EXPECT_EQ(reader.U16(), 0);
  EXPECT_FALSE(reader.ok());
  EXPECT_EQ(reader.U8(), 0);  // a failed reader stays failed
  EXPECT_TRUE(reader.Bytes(0).empty());
  EXPECT_TRUE(reader.Rest().empty());
}

}  // namespace
}  // namespace devlink
