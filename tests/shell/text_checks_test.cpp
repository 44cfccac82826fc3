/*
 * Tests small helpers for checking text fields: removing spaces, comparing a length, testing
 * characters against a numbered class and searching part of a string table. They are independent
 * of each other and share no state, so the tests can run in any order.
 */
#include "shell/text_checks.h"

#include <gtest/gtest.h>

#include <array>

namespace shell {
namespace {

TEST(StripBlanksTest, RemovesSpacesOnly) {
  // Spaces inside the text go as well as those around it, so an address typed with gaps closes up.
  EXPECT_EQ(StripBlanks(" 1 92.168 .  1.1 "), "192.168.1.1");
  EXPECT_EQ(StripBlanks("a\tb"), "a\tb");
  EXPECT_EQ(StripBlanks("   "), "");
}

TEST(HasTextLengthTest, ComparesTheLength) {
  EXPECT_TRUE(HasTextLength("abcde", 5));
  EXPECT_FALSE(HasTextLength("abcd", 5));
  EXPECT_TRUE(HasTextLength("", 0));
}

struct CharClassCase {
  std::string text;
  int charClass;
  bool expected;
  friend void PrintTo(const CharClassCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text) << " class " << c.charClass;
  }
};

class CharClassTest : public ::testing::TestWithParam<CharClassCase> {};

TEST_P(CharClassTest, AcceptsTextsOfTheClassOnly) {
  EXPECT_EQ(CheckCharClass(GetParam().text, GetParam().charClass), GetParam().expected)
      << GetParam().text << " class " << GetParam().charClass;
}

// Class 1 takes hexadecimal digits in either case. Class 2 takes digits but neither a sign nor the
// letter O, and class 3 adds letters, hyphen and underscore while refusing blanks, dots and 8-bit
// bytes. Classes 0 and 4 let the text with a blank pass. An empty text passes too, so a required
// field needs a separate check.
INSTANTIATE_TEST_SUITE_P(
    Texts, CharClassTest,
    ::testing::Values(CharClassCase{"09afAF", 1, true}, CharClassCase{"0g", 1, false},
                      CharClassCase{"2347", 2, true}, CharClassCase{"23O7", 2, false},
                      CharClassCase{"-1", 2, false}, CharClassCase{"AP-1_b", 3, true},
                      CharClassCase{"AP 1", 3, false}, CharClassCase{"AP.1", 3, false},
                      CharClassCase{"caf\xE9", 3, false}, CharClassCase{"", 1, true},
                      CharClassCase{"", 2, true}, CharClassCase{"any text", 4, true},
                      CharClassCase{"any text", 0, true}));

TEST(IsInStringListTest, LooksOnlyBetweenFirstAndLast) {
  const std::array<std::string_view, 10> table = {"e0", "e1", "e2", "e3", "e4",
                                                  "e5", "e6", "e7", "e8", "e9"};
  // Both bounds belong to the range: 5 to 8 covers e5, e6, e7 and e8.
  EXPECT_TRUE(IsInStringList(table, "e5", 5, 8));
  EXPECT_TRUE(IsInStringList(table, "e8", 5, 8));
  EXPECT_FALSE(IsInStringList(table, "e4", 5, 8));
  EXPECT_FALSE(IsInStringList(table, "e0", 5, 8));
  EXPECT_FALSE(IsInStringList(table, "e9", 5, 8));
  EXPECT_FALSE(IsInStringList(table, "E5", 5, 8));
  // A first index above the last makes an empty range and does not swap the bounds.
  EXPECT_FALSE(IsInStringList(table, "e5", 8, 5));
  EXPECT_TRUE(IsInStringList(table, "e9", -3, 40));  // indexes beyond the table are not read
  // The table ends at index 9, so a range starting at 10 has nothing to compare.
  EXPECT_FALSE(IsInStringList(table, "e9", 10, 40));
}

}  // namespace
}  // namespace shell
