/*
 * Covers the conversions between six address bytes and their text, and the check of an address
 * typed by the user. TextToMac is lenient and gives an address for whatever it is handed, whereas
 * CheckMacText sorts the text into a code and compares it with the device's own address. That code
 * comes back inside a tagged number, from which MacCheckCodeOf extracts it.
 */
#include "shell/mac_text.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(MacToTextTest, WritesCapitalPairsWithColons) {
  EXPECT_EQ(MacToText({0x00, 0x0a, 0xbc, 0xde, 0xf0, 0x01}), "00:0A:BC:DE:F0:01");
}

struct TextToMacCase {
  std::string text;
  MacAddress expected;
  friend void PrintTo(const TextToMacCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
  }
};

class TextToMacTest : public ::testing::TestWithParam<TextToMacCase> {};

TEST_P(TextToMacTest, ReadsPairsLeniently) {
  EXPECT_EQ(TextToMac(GetParam().text), GetParam().expected) << GetParam().text;
}

// Bytes without a pair stay zero and pairs after the sixth are ignored. A lone digit counts when a
// separator follows it, so in "1:2:3:4:5:6" the digits 1 to 5 fill their bytes and the final 6 is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToMacTest,
    ::testing::Values(TextToMacCase{"01:02:03:04:05:06", {1, 2, 3, 4, 5, 6}},
                      TextToMacCase{"010203040506", {1, 2, 3, 4, 5, 6}},
                      TextToMacCase{"1:2:3:4:5:6", {1, 2, 3, 4, 5, 0}},  // last lone digit
                      TextToMacCase{"aB-cD-eF", {0xAB, 0xCD, 0xEF, 0, 0, 0}},
                      TextToMacCase{"01:02:03:04:05:06:07:08", {1, 2, 3, 4, 5, 6}},
                      TextToMacCase{"", {0, 0, 0, 0, 0, 0}},
                      TextToMacCase{"::zz::", {0, 0, 0, 0, 0, 0}}));

struct CheckCase {
  std::string text;
  MacCheckCode expected;
  friend void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
  }
};

class CheckMacTextTest : public ::testing::TestWithParam<CheckCase> {};

// The first byte is even, so this is no group address and can reach the comparison with the own
// address.
const MacAddress kOwnMac = {0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E};

TEST_P(CheckMacTextTest, GivesTheTaggedCode) {
  const uint32_t result = CheckMacText(GetParam().text, kOwnMac);
  // The upper three bytes are the same tag for every outcome, and only the low byte carries the
  // code.
  EXPECT_EQ(result & 0xFFFFFF00, 0x4D414300u);
  EXPECT_EQ(MacCheckCodeOf(result), GetParam().expected) << GetParam().text;
}

// An odd first byte marks a group address: 0x01 and 0x0B are odd, 0x0A is even. FF is odd too, so
// broadcast has to be recognized before the group test; in small letters it misses that exact
// comparison and is reported as a group address. A seventh pair does not make the format bad.
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckMacTextTest,
    ::testing::Values(CheckCase{"", MacCheckCode::kEmpty},
                      CheckCase{"00:11:22:33:44", MacCheckCode::kBadFormat},
                      CheckCase{"00-11-22-33-44-55", MacCheckCode::kBadFormat},
                      CheckCase{"00:11:22:33:44:5G", MacCheckCode::kBadFormat},
                      CheckCase{"00:00:00:00:00:00", MacCheckCode::kBadFormat},
                      CheckCase{"FF:FF:FF:FF:FF:FF", MacCheckCode::kBroadcast},
                      CheckCase{"01:00:5E:00:00:01", MacCheckCode::kGroupAddress},
                      CheckCase{"0B:11:22:33:44:55", MacCheckCode::kGroupAddress},
                      CheckCase{"0A:11:22:33:44:55", MacCheckCode::kAcceptable},
                      CheckCase{"0a:11:22:33:44:55", MacCheckCode::kAcceptable},
                      CheckCase{"0A:11:22:33:44:55:66", MacCheckCode::kAcceptable},
                      CheckCase{"00:0A:0B:0C:0D:0E", MacCheckCode::kOwnAddress},
                      // The comparisons are exact: the fields deliver capitals.
                      CheckCase{"00:0a:0b:0c:0d:0e", MacCheckCode::kAcceptable},
                      CheckCase{"ff:ff:ff:ff:ff:ff", MacCheckCode::kGroupAddress}));

}  // namespace
}  // namespace shell
