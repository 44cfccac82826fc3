/*
 * Checks how a passphrase becomes WEP keys, from parsing the typed text to the four key texts.
 * Most tests drive a CW32Y_System in its required order: ParseHexText stores the passphrase,
 * GenerateWepKeys derives keys from it, and WepKeyText returns them as capital hexadecimal digits.
 * MakeWep40Keys and MakeWep128Key are also called directly on bytes. Refused input must leave the
 * earlier passphrase or keys in place, so several tests store something first.
 */
#include "shell/wep_keys.h"

#include <gtest/gtest.h>

#include "shell/cw32y_system.h"

namespace shell {
namespace {

// Keeps two states apart: "(none)" for a key number that is refused, and an empty text for a key
// not generated yet.
std::vector<std::string> KeysOf(const CW32Y_System& system) {
  std::vector<std::string> keys;
  for (int n = 1; n <= 4; ++n) keys.push_back(system.WepKeyText(n).value_or("(none)"));
  return keys;
}

// Starts from a new system, so no earlier passphrase or key can reach the result. ParseHexText
// returns -1 for bad hexadecimal, hence the check against 0.
std::vector<std::string> Generate(std::string_view passphrase, int keyBytes) {
  CW32Y_System system;
  EXPECT_GE(system.ParseHexText(passphrase), 0);
  EXPECT_TRUE(system.GenerateWepKeys(keyBytes));
  return KeysOf(system);
}

using Keys = std::vector<std::string>;

// Five key bytes give four different keys of 10 digits; thirteen give one key of 26 digits,
// repeated in all four places. Keys(4, x) with round brackets means four copies of x.
TEST(WepKeysTest, MatchTheKnownKeys) {
  EXPECT_EQ(Generate("test", 5), (Keys{"1B9DDA483D", "941E4148D0", "91B3CDF063", "E38D0086C9"}));
  EXPECT_EQ(Generate("test", 13), Keys(4, "9FDF3BFDFB10AFEB0925EF9605"));
  EXPECT_EQ(Generate("abcdabcd", 5),
            (Keys{"2627F68597", "15AD1DD294", "DDC4761939", "31F1ADB558"}));
  EXPECT_EQ(Generate("abcdabcd", 13), Keys(4, "386F81FD57366030AE7EA0392A"));
  EXPECT_EQ(Generate(std::string(28, 'a'), 13), Keys(4, "014842D480B571495A4A036379"));
}

TEST(WepKeysTest, Wep40DependsOnlyOnTheXorSeed) {
  // "abcdabcd" and "" both have the seed 0; so has any text whose halves cancel.
  EXPECT_EQ(Generate("abcdabcd", 5), Generate("wxyzwxyz", 5));
  // The passphrase is folded by XOR into four seed bytes. Bytes 0 and 4 meet in the same one, and
  // 7 ^ 7 is 0, the seed of the empty passphrase.
  EXPECT_EQ(MakeWep40Keys(std::vector<uint8_t>{}),
            MakeWep40Keys(std::vector<uint8_t>{7, 0, 0, 0, 7}));
  // The changed letter is byte 1, which does reach the key bits, unlike byte 3 in the next check.
  EXPECT_NE(Generate("test", 5), Generate("tast", 5));
  // The generator's key bits never see the seed's top byte (bytes 3, 7, ... of the passphrase).
  EXPECT_EQ(Generate("test", 5), Generate("tesu", 5));
}

TEST(WepKeysTest, Wep128UsesTheFirstSixtyFourBytes) {
  const std::vector<uint8_t> longer(70, 'q');
  const std::vector<uint8_t> first64(64, 'q');
  EXPECT_EQ(MakeWep128Key(longer), MakeWep128Key(first64));
}

TEST(WepKeysTest, HexPassphrasesGiveTheirBytes) {
  // "0x74657374" is "test" written in hexadecimal.
  EXPECT_EQ(Generate("0x74657374", 5), Generate("test", 5));
  // Seven digits make the bytes 74, 65 and 73, which spell "tes".
  EXPECT_EQ(Generate("0X7465737", 13), Generate("tes", 13));  // the lone last digit is dropped
}

TEST(NibbleToHexTest, GivesCapitalDigitsOfTheLowFourBits) {
  EXPECT_EQ(NibbleToHex(0), '0');
  EXPECT_EQ(NibbleToHex(9), '9');
  EXPECT_EQ(NibbleToHex(10), 'A');
  // 0x3F masked to its low four bits is 15; the upper bits are ignored and not refused.
  EXPECT_EQ(NibbleToHex(0x3F), 'F');
}

struct ParseCase {
  std::string text;
  // The number of bytes converted, or -1 for a refused text. It can exceed the stored length:
  // "0x0041" gives 2, yet its leading zero byte leaves the passphrase empty.
  int result;
  std::vector<uint8_t> passphrase;  // after the call
  friend void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
  }
};

class ParseHexTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseHexTextTest, StoresBytesOrTheTextAndCountsThem) {
  CW32Y_System system;
  // Longer than most of the case texts, so bytes left over from it would show. It is also what
  // must remain after a refused text.
  system.ParseHexText("previous longer passphrase");
  EXPECT_EQ(system.ParseHexText(GetParam().text), GetParam().result) << GetParam().text;
  const auto stored = system.Passphrase();
  EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.end()), GetParam().passphrase);
}

std::vector<uint8_t> Text(std::string_view text) {
  return {text.begin(), text.end()};
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseHexTextTest,
    ::testing::Values(ParseCase{"0x4142", 2, {0x41, 0x42}}, ParseCase{"0Xaf0", 1, {0xAF}},
                      ParseCase{"0x", 0, {}}, ParseCase{"plain", 5, Text("plain")},
                      ParseCase{"", 0, {}}, ParseCase{"0x0041", 2, {}},  // a zero byte ends it
                      ParseCase{"0x41G2", -1, Text("previous longer passphrase")},
                      ParseCase{"0x41 42", -1, Text("previous longer passphrase")},
                      ParseCase{std::string(60, 'p'), 51, Text(std::string(51, 'p'))}));

// Three ways to an empty passphrase: no digits after the prefix, no text, and a zero as the first
// byte. Each makes GenerateWepKeys return false, and the keys made from "test" must survive all of
// them.
TEST(GenerateWepKeysTest, AnEmptyPassphraseKeepsThePreviousKeysAndSaysSo) {
  CW32Y_System system;
  EXPECT_EQ(KeysOf(system), Keys(4, ""));  // nothing generated yet
  system.ParseHexText("test");
  ASSERT_TRUE(system.GenerateWepKeys(5));
  const Keys before = KeysOf(system);

  system.ParseHexText("0x");
  EXPECT_FALSE(system.GenerateWepKeys(13));
  system.ParseHexText("");
  EXPECT_FALSE(system.GenerateWepKeys(5));
  system.ParseHexText("0x00");
  EXPECT_FALSE(system.GenerateWepKeys(5));
  EXPECT_EQ(KeysOf(system), before);
}

TEST(GenerateWepKeysTest, OnlyFortyAndOneHundredFourBitKeysAreMade) {
  CW32Y_System system;
  system.ParseHexText("test");
  // Only 5 and 13 key bytes are accepted; the list includes the neighbours 6, 12 and 14 as well as
  // zero and a negative size.
  for (int keyBytes : {0, 1, 6, 12, 14, 16, 17, 64, -5}) {
    EXPECT_FALSE(system.GenerateWepKeys(keyBytes)) << keyBytes;
  }
  EXPECT_EQ(KeysOf(system), Keys(4, ""));
}

TEST(WepKeyTextTest, NamesKeysOneToFourOnly) {
  CW32Y_System system;
  EXPECT_FALSE(system.WepKeyText(0).has_value());
  EXPECT_FALSE(system.WepKeyText(5).has_value());
  EXPECT_TRUE(system.WepKeyText(4).has_value());
}

}  // namespace
}  // namespace shell
