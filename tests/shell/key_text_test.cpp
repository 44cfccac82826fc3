/*
 * Checks the handling of hex key texts: whether a whole text fits a given length, whether a single
 * typed character may pass, and which bytes a text yields. A text of stars only means an unchanged
 * key, so it is accepted like hex digits, and IsNotAllStars tells it from a text with other
 * content.
 */
#include "shell/key_text.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct HexKeyCase {
  std::string text;
  size_t length;
  bool expected;
  friend void PrintTo(const HexKeyCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text) << " of length " << c.length;
  }
};

class HexKeyTextTest : public ::testing::TestWithParam<HexKeyCase> {};

TEST_P(HexKeyTextTest, AcceptsHexKeysAndUnchangedKeysOfTheLength) {
  EXPECT_EQ(IsHexKeyText(GetParam().text, GetParam().length), GetParam().expected)
      << GetParam().text;
}

// The length must match exactly, and stars do not mix with digits: *****6789* has ten characters
// but is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexKeyTextTest,
    ::testing::Values(HexKeyCase{"**********", 10, true}, HexKeyCase{"0123456789", 10, true},
                      HexKeyCase{"abcdefABCD", 10, true}, HexKeyCase{"012345678G", 10, false},
                      HexKeyCase{"012345678", 10, false}, HexKeyCase{"*****6789*", 10, false},
                      HexKeyCase{"", 0, true}, HexKeyCase{std::string(64, 'f'), 64, true},
                      HexKeyCase{std::string(64, '*'), 64, true}));

TEST(IsNotAllStarsTest, IsTrueWhenACharacterIsNotAStar) {
  // An empty text has no character that differs from a star.
  EXPECT_FALSE(IsNotAllStars(""));
  EXPECT_FALSE(IsNotAllStars("*****"));
  EXPECT_TRUE(IsNotAllStars("****a"));
  EXPECT_TRUE(IsNotAllStars(" "));
}

struct KeyCharCase {
  char32_t c;
  bool expected;
  friend void PrintTo(const KeyCharCase& c, std::ostream* os) {
    *os << "U+" << std::hex << static_cast<uint32_t>(c.c);
  }
};

class HexKeyCharTest : public ::testing::TestWithParam<KeyCharCase> {};

TEST_P(HexKeyCharTest, LetsHexDigitsDotAndClipboardKeysThrough) {
  EXPECT_EQ(IsHexKeyChar(GetParam().c), GetParam().expected) << int(GetParam().c);
}

// 3, 22 and 24 are the control characters of Ctrl+C, Ctrl+V and Ctrl+X. U+0141 ends in the byte
// 0x41, which is A, so a check that cut the character to 8 bits would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(
    Characters, HexKeyCharTest,
    ::testing::Values(KeyCharCase{U'0', true}, KeyCharCase{U'9', true}, KeyCharCase{U'a', true},
                      KeyCharCase{U'f', true}, KeyCharCase{U'A', true}, KeyCharCase{U'F', true},
                      KeyCharCase{U'.', true}, KeyCharCase{3, true}, KeyCharCase{22, true},
                      KeyCharCase{24, true}, KeyCharCase{U'G', false}, KeyCharCase{U'g', false},
                      KeyCharCase{8, false},  // Backspace: the key handlers pass it themselves
                      KeyCharCase{U' ', false}, KeyCharCase{U'\u0141', false},
                      KeyCharCase{U'\uFF21', false}));  // full-width A

TEST(HexTextToBytesTest, ConvertsPairsFromTheStart) {
  using Bytes = std::array<uint8_t, 13>;
  EXPECT_EQ(HexTextToBytes("0102030405"), (Bytes{1, 2, 3, 4, 5}));
  // The 3 has no partner and yields no byte; the rest of the 13 bytes stays zero.
  EXPECT_EQ(HexTextToBytes("123"), (Bytes{0x12}));
  EXPECT_EQ(HexTextToBytes("fFeE"), (Bytes{0xFF, 0xEE}));
  // The step is two characters even when the second is no digit: 1G gives 1, then 2z gives 2.
  EXPECT_EQ(HexTextToBytes("1G2z"), (Bytes{0x01, 0x02}));  // stops at the first non-digit
  EXPECT_EQ(HexTextToBytes("zz"), (Bytes{}));
  // 30 digits would make 15 bytes, and only the first 13 fit.
  EXPECT_EQ(HexTextToBytes(std::string(30, 'a')),
            (Bytes{0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}));
}

}  // namespace
}  // namespace shell
