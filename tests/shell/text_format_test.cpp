/*
 * Checks how placeholders in a language text are filled when text and arguments may not match. A
 * table of cases runs through Format into FormatText, PlaceholdersOf is checked on bare texts, and
 * the last tests build a LanguageTable in memory and go through the functions that look a text up
 * by name. The rule they share is that a placeholder which cannot be filled stays in the output as
 * written.
 */
#include "shell/text_format.h"

#include <gtest/gtest.h>

#include "tests/shell/test_support.h"

namespace shell {
namespace {

struct FormatCase {
  std::string format;
  std::vector<FormatArg> args;
  std::string expected;
  friend void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.format);
  }
};

// Spells the arguments out as a braced list, so their number has to be chosen by a switch. From
// two upwards the first two are passed, so a case with three arguments needs a branch of its own
// here.
std::string Format(const FormatCase& c) {
  switch (c.args.size()) {
    case 0:
      return FormatText(c.format, {});
    case 1:
      return FormatText(c.format, {c.args[0]});
    default:
      return FormatText(c.format, {c.args[0], c.args[1]});
  }
}

class FormatTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextTest, FillsOnlyPlaceholdersOfTheArgumentsKind) {
  EXPECT_EQ(Format(GetParam()), GetParam().expected) << GetParam().format;
}

const FormatArg kAdapter = FormatArg::Text("eth0");

// A placeholder of the wrong kind still uses up its argument: in "%s then %d" with 7 and 8, the %s
// meets the number 7 and stays, and %d gets 8.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatTextTest,
    ::testing::Values(
        FormatCase{"Searching %s ...", {kAdapter}, "Searching eth0 ..."},
        FormatCase{"Key %d must be %d long",
                   {FormatArg::Number(3), FormatArg::Number(13)},
                   "Key 3 must be 13 long"},
        FormatCase{"%s%s%s", {kAdapter}, "eth0%s%s"},  // surplus placeholders stay
        FormatCase{"%n%s", {kAdapter}, "%neth0"},      // not a placeholder
        FormatCase{"%x %5s %p %", {kAdapter}, "%x %5s %p %"},
        FormatCase{"%d", {kAdapter}, "%d"},  // a text for a number
        FormatCase{"%s then %d", {FormatArg::Number(7), FormatArg::Number(8)}, "%s then 8"},
        FormatCase{"100%% of %s", {kAdapter}, "100% of eth0"},
        FormatCase{"no placeholder", {kAdapter}, "no placeholder"},
        FormatCase{"%s", {FormatArg::Text("%s%d%n")}, "%s%d%n"},  // inserted as it stands
        FormatCase{"%d", {FormatArg::Number(-5)}, "-5"}, FormatCase{"", {}, ""}));

TEST(PlaceholdersTest, ListsTheStringAndNumberPlaceholdersInOrder) {
  EXPECT_EQ(PlaceholdersOf("Key %d must be %d"), "dd");
  // The lone percent sign at the end has no letter after it and is not listed.
  EXPECT_EQ(PlaceholdersOf("%s - %d%"), "sd");
  EXPECT_EQ(PlaceholdersOf("100%% %n %x"), "");
  // The first two characters are an escaped percent sign, which leaves the s as plain text.
  EXPECT_EQ(PlaceholdersOf("%%s"), "");
}

TEST(LanguageFormatTest, FillsTheNamedTextsWithTheirArguments) {
  const LanguageTable texts = testing::TableFrom(
      "SM_PROBING \"Searching %s\"\n"
      "APMAIN_CAPTION \" - %s settings\"\n"
      "MSG_WEP1 \"Key %d: %d characters\"\n"
      "MSG_WEP2 \"Key %d: %d hexadecimal digits\"\n");
  EXPECT_EQ(ProbingStatusText("eth1", texts), "Searching eth1");
  EXPECT_EQ(ModelCaptionText("KQ640+", texts), " - KQ640+ settings");
  EXPECT_EQ(WepKeyLengthText(WepKeyForm::kAscii, 3, 13, texts), "Key 3: 13 characters");
  EXPECT_EQ(WepKeyLengthText(WepKeyForm::kHex, 1, 26, texts), "Key 1: 26 hexadecimal digits");
}

TEST(LanguageFormatTest, AHostileTextIsShownAsItStands) {
  const LanguageTable texts = testing::TableFrom(
      "SM_PROBING \"%n%s%s%s%s%s%s%s%s%s%s\"\n"
      "MSG_WEP1 \"%s %d %d %d %n\"\n");
  EXPECT_EQ(ProbingStatusText("eth0", texts), "%neth0%s%s%s%s%s%s%s%s%s");
  // The %s uses up key number 2 without showing it, the first %d gets the length 5, and the rest
  // find no argument left.
  EXPECT_EQ(WepKeyLengthText(WepKeyForm::kAscii, 2, 5, texts), "%s 5 %d %d %n");
}

TEST(LanguageFormatTest, AMissingTextGivesAnEmptyText) {
  EXPECT_EQ(ModelCaptionText("KQ642", LanguageTable()), "");
}

}  // namespace
}  // namespace shell
