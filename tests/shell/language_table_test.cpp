/*
 * Checks the language file format on two levels. ParseLanguageLine is tried on single lines and
 * gives a key with its text or nothing, while TableFrom feeds whole files through
 * LanguageTable::ReadLines to show the effects that need several lines: duplicate keys, newline
 * handling, the limit of a thousand lines and the splitting of overlong ones.
 */
#include "shell/language_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "tests/shell/test_support.h"

namespace shell {
namespace {

using Entry = std::optional<std::pair<std::string, std::string>>;

struct LineCase {
  std::string line;
  // nullopt means that the line defines nothing, which differs from an entry whose text is empty.
  Entry expected;
  friend void PrintTo(const LineCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.line);
  }
};

class LanguageLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LanguageLineTest, GivesTheEntryOfTheLine) {
  EXPECT_EQ(ParseLanguageLine(GetParam().line), GetParam().expected) << GetParam().line;
}

// A double asterisk ends the line wherever it stands, so nothing is left of a line that starts
// with it, while text before it survives even without a closing quote. A slash makes a comment
// only in the first column; after a blank it is part of the key. Keys of 49 characters are
// accepted and keys of 50 drop the whole line.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageLineTest,
    ::testing::Values(
        LineCase{"MAIN_CAPTION   \"Console\"\n", Entry({"MAIN_CAPTION", "Console"})},
        LineCase{"  KEY\t\"tab and leading blanks\"\n", Entry({"KEY", "tab and leading blanks"})},
        LineCase{"KEY = some words \"text\"\n", Entry({"KEY", "text"})},
        LineCase{"KEY\"text\"\n", std::nullopt},  // the quote belongs to the key's word
        LineCase{"KEY \"no closing quote\n", Entry({"KEY", "no closing quote\n"})},
        LineCase{"KEY \"cut**here\"\n", Entry({"KEY", "cut"})},
        LineCase{"KEY \"cut at the line's end**\n", Entry({"KEY", "cut at the line's end"})},
        LineCase{"**KEY \"text\"\n", std::nullopt}, LineCase{"KEY \"\"\n", Entry({"KEY", ""})},
        LineCase{"KEY \"first\" \"second\"\n", Entry({"KEY", "first"})},
        LineCase{"/KEY \"comment\"\n", std::nullopt},
        LineCase{" /KEY \"not a comment\"\n", Entry({"/KEY", "not a comment"})},
        LineCase{"KEY without a value\n", std::nullopt}, LineCase{"\n", std::nullopt},
        LineCase{"", std::nullopt},
        LineCase{"KEY \"8-bit \xE9\xFC bytes\"\n", Entry({"KEY", "8-bit \xE9\xFC bytes"})},
        LineCase{std::string(49, 'K') + " \"longest key\"\n",
                 Entry({std::string(49, 'K'), "longest key"})},
        LineCase{std::string(50, 'K') + " \"key too long\"\n", std::nullopt}));

TEST(LanguageTableTest, LooksKeysUpExactlyAndTheFirstDefinitionCounts) {
  const LanguageTable table = testing::TableFrom(
      "MSG \"Message\"\n"
      "MSG \"Second definition\"\n"
      "MSG_OK \"OK\"\n");
  // The duplicate is counted although a lookup by key never reaches it.
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(table.Text("MSG"), "Message");
  EXPECT_EQ(table.Text("msg"), "");
  // This key extends MSG and is the beginning of MSG_OK, so it would expose prefix matching in
  // either direction.
  EXPECT_EQ(table.Text("MSG_"), "");
  EXPECT_EQ(table.Text("MISSING"), "");
}

TEST(LanguageTableTest, AnEmptyTableGivesEmptyTexts) {
  const LanguageTable table;
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Text("MSG"), "");
}

TEST(LanguageTableTest, ReadsCrLfAsOneNewline) {
  // B has no closing quote, so its text runs to the end of the line and makes the converted
  // newline visible.
  const LanguageTable table = testing::TableFrom("A \"one\"\r\nB \"open\r\nC \"three\"\r\n");
  EXPECT_EQ(table.Text("A"), "one");
  EXPECT_EQ(table.Text("B"), "open\n");
  EXPECT_EQ(table.Text("C"), "three");
}

TEST(LanguageTableTest, ReadsOnlyTheFirstThousandLinesWhateverTheyHold) {
  std::string file;
  // Comments and blank lines define nothing but use up the limit, which leaves just one line to
  // read after these 999.
  for (int line = 1; line <= 999; ++line) file += line % 2 ? "/ comment\n" : "\n";
  file += "LINE_1000 \"read\"\n";
  for (int line = 1001; line <= 1200; ++line) file += "LINE_" + std::to_string(line) + " \"x\"\n";
  const LanguageTable table = testing::TableFrom(file);
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Text("LINE_1000"), "read");
  EXPECT_EQ(table.Text("LINE_1001"), "");
}

TEST(LanguageTableTest, CutsALongLineAndReadsItsRestAsTheNextLine) {
  // With a read of 510 characters the value has 506. It has no closing quote and ends at the cut,
  // so TAIL begins the next read.
  const std::string value(kLanguageLineRead - 4, 'a');  // fills the read after `K1 "`
  const LanguageTable table = testing::TableFrom("K1 \"" + value + "TAIL \"rest\"\n");
  EXPECT_EQ(table.Text("K1"), value);
  EXPECT_EQ(table.Text("TAIL"), "rest");
}

TEST(LanguageTableTest, ALineOfExactlyOneReadLeavesItsNewlineAsALine) {
  // 510 characters and the newline: the newline is read as line 2 and counts.
  std::string file = "K1 \"" + std::string(kLanguageLineRead - 4, 'a') + "\n";
  for (int line = 3; line <= 1000; ++line) file += "\n";
  file += "K2 \"beyond\"\n";
  EXPECT_EQ(testing::TableFrom(file).Text("K2"), "");
}

}  // namespace
}  // namespace shell
