/*
 * Checks the reading of version strings from a program's embedded block, from the raw bytes up to
 * the lookup by key index, and the month abbreviations. Probe programs, one with a block and one
 * without, are run as processes to read themselves and are also opened as files by path. Smaller
 * tests build blocks in memory with Bytes and Block to reach malformed or unusual contents. The
 * shared rule is that a failed lookup leaves the caller's text as it was, so those tests put a
 * marker such as "kept" in the text beforehand.
 */
#include "shell/version_block.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/system/version_info.h"
#include "shell/month_name.h"
#include "tests/shell/test_support.h"

namespace shell {
namespace {

// Runs a probe program and returns what it printed for version key `index`.
std::string RunProbe(const std::string& program, int index) {
  // The quotes keep a path with spaces together as one word for the shell.
  const std::string command = "'" + program + "' " + std::to_string(index);
  FILE* pipe = popen(command.c_str(), "r");
  // A text of its own, so a pipe that could not be opened is not mistaken for the probe's
  // "(unchanged)". A program the shell cannot start does not end here; it gives an empty output.
  if (pipe == nullptr) return "(not run)";
  std::string output;
  // A line longer than 255 characters arrives in several pieces, which the loop joins again.
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  // Removes a single line end, so further empty lines printed by the probe would still show up in
  // the comparison.
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

TEST(VersionBlockTest, TheRunningProgramReadsItsOwnBlock) {
  EXPECT_EQ(RunProbe(VERSION_PROBE, kProductVersionIndex), "2.0.15");
  EXPECT_EQ(RunProbe(VERSION_PROBE, 3), "Velmora.exe");
}

TEST(VersionBlockTest, AProgramWithoutTheBlockLeavesTheTextUnchanged) {
  EXPECT_EQ(RunProbe(VERSION_PROBE_BARE, kProductVersionIndex), "(unchanged)");
  std::string text = "before";
  ReadVersionString(text, kProductVersionIndex);  // this test program has no block
  EXPECT_EQ(text, "before");
}

struct KeyCase {
  int index;
  std::string expected;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.index; }
};

class VersionKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VersionKeyTest, ReadsEachKeyOfTheBlock) {
  std::string text;
  ReadVersionStringFrom(VERSION_PROBE, text, GetParam().index);
  EXPECT_EQ(text, GetParam().expected) << kVersionKeys[GetParam().index];
}

// Index 4 is left out because its text is tested by ALegalCopyrightIsGiven, which looks for one
// word instead of the whole value.
INSTANTIATE_TEST_SUITE_P(Keys, VersionKeyTest,
                         ::testing::Values(KeyCase{0, "Velmora"},
                                           KeyCase{1, "Velmora Ridgeway Console"},
                                           KeyCase{2, "2.0.15.2"}, KeyCase{3, "Velmora.exe"},
                                           KeyCase{5, "Velmora"}, KeyCase{6, "Velmora.exe"},
                                           KeyCase{7, "Ridgeway Console"}, KeyCase{8, "2.0.15"},
                                           KeyCase{9, "Released on Apr 12,2005"}));

TEST(VersionBlockTest, ALegalCopyrightIsGiven) {
  std::string text;
  ReadVersionStringFrom(VERSION_PROBE, text, 4);
  EXPECT_NE(text.find("Velmora"), std::string::npos);
}

TEST(VersionBlockTest, AnIndexOutsideTheTableOrAFileWithoutABlockChangesNothing) {
  testing::TempFolder folder;
  folder.Write("not-elf", "plain text, not a program");
  // Indexes 10 and -1 fall outside the key table while the file is good. The other three use the
  // valid index 8, so there the file is the reason that nothing is read.
  for (const auto& [path, index] :
       std::vector<std::pair<std::string, int>>{{VERSION_PROBE, 10},
                                                {VERSION_PROBE, -1},
                                                {VERSION_PROBE_BARE, 8},
                                                {folder / "not-elf", 8},
                                                {folder / "missing", 8}}) {
    std::string text = "kept";
    ReadVersionStringFrom(path, text, index);
    EXPECT_EQ(text, "kept") << path << " " << index;
  }
}

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(VersionInfoTest, ReadsPairsAfterTheTagAndRefusesMalformedBlocks) {
  using platform::VersionInfo;
  const std::string tag = "velmora-version-block-1";
  // The NULs are added as single characters because a string literal would end at the first one.
  // Of the four after "\\B", the first ends the name, the second ends the empty value and the last
  // two are padding.
  const auto good = VersionInfo::FromBytes(
      Bytes(tag + '\0' + "\\A" + '\0' + "one" + '\0' + "\\B" + '\0' + '\0' + '\0' + '\0'));
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ(good->Query("\\A"), "one");
  EXPECT_EQ(good->Query("\\B"), "");  // an empty value; the zeros after it are padding
  EXPECT_EQ(good->Query("\\C"), std::nullopt);

  EXPECT_FALSE(VersionInfo::FromBytes(Bytes("other-tag" + std::string(1, '\0'))));
  EXPECT_FALSE(VersionInfo::FromBytes(Bytes(tag)));  // tag without its NUL
  // The value runs to the end of the bytes without a closing NUL, which refuses the whole block
  // and not just this pair.
  EXPECT_FALSE(VersionInfo::FromBytes(Bytes(tag + '\0' + "\\A" + '\0' + "no end")));
  EXPECT_FALSE(VersionInfo::FromBytes(Bytes(tag + '\0' + "\\A" + '\0')));  // value missing
}

// A block as the build writes it: the tag, then pairs of query path and value.
platform::VersionInfo Block(const std::vector<std::pair<std::string, std::string>>& pairs) {
  // The literal must become a std::string first: adding '\0' to a plain literal is pointer
  // arithmetic with zero, and the NUL after the tag would be lost.
  std::string bytes = std::string("velmora-version-block-1") + '\0';
  for (const auto& [path, value] : pairs) bytes += path + '\0' + value + '\0';
  // value() throws when the block is refused, so a badly built block fails the test here instead
  // of looking like a missing key.
  return platform::VersionInfo::FromBytes(Bytes(bytes)).value();
}

// The translation's eight digits form the middle part of the path: "04070000" leads to
// \StringFileInfo\04070000\ProductVersion. A reader with a fixed language code would fail on the
// first block.
TEST(VersionBlockTest, LooksTheKeyUpUnderTheFirstTranslation) {
  const std::string german = "\\StringFileInfo\\04070000\\ProductVersion";
  std::string text;
  ReadVersionStringFrom(Block({{"\\VarFileInfo\\Translation", "04070000"}, {german, "3.1"}}), text,
                        kProductVersionIndex);
  EXPECT_EQ(text, "3.1");

  // Lower-case digits in the translation still name the upper-case path.
  text.clear();
  ReadVersionStringFrom(Block({{"\\VarFileInfo\\Translation", "040904e4"},
                               {"\\StringFileInfo\\040904E4\\ProductVersion", "2.0.15"}}),
                        text, kProductVersionIndex);
  EXPECT_EQ(text, "2.0.15");
}

TEST(VersionBlockTest, ABlockWithoutTranslationOrKeyLeavesTheTextUnchanged) {
  const std::string path = "\\StringFileInfo\\040904E4\\ProductVersion";
  // In order: no translation at all, a translation of four digits instead of eight, one with
  // characters that are not hexadecimal, and a good translation without the product version under
  // it. The first three do hold the value, so they show that no other path is tried in place of
  // the translated one.
  for (const platform::VersionInfo& block :
       {Block({{path, "2.0.15"}}),
        Block({{"\\VarFileInfo\\Translation", "0409"}, {path, "2.0.15"}}),
        Block({{"\\VarFileInfo\\Translation", "0409zzzz"}, {path, "2.0.15"}}),
        Block({{"\\VarFileInfo\\Translation", "040904E4"}})}) {
    std::string text = "kept";
    ReadVersionStringFrom(block, text, kProductVersionIndex);
    EXPECT_EQ(text, "kept");
  }
}

// The value of 150 characters has to be longer than kVersionTextCapacity for this to test a cut.
// Index 9 is the Comments key.
TEST(VersionBlockTest, CutsAValueToTheTextsCapacity) {
  std::string text;
  ReadVersionStringFrom(Block({{"\\VarFileInfo\\Translation", "040904E4"},
                               {"\\StringFileInfo\\040904E4\\Comments", std::string(150, 'c')}}),
                        text, 9);
  EXPECT_EQ(text, std::string(kVersionTextCapacity, 'c'));
}

struct MonthCase {
  uint16_t month;
  std::string expected;
  friend void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.month; }
};

class MonthNameTest : public ::testing::TestWithParam<MonthCase> {};

// The text starts as "kept", which is also the expected result for a month outside 1 to 12, such
// as 0 or 13.
TEST_P(MonthNameTest, GivesTheAbbreviationOrLeavesTheTextAlone) {
  std::string text = "kept";
  MonthName(GetParam().month, text);
  EXPECT_EQ(text, GetParam().expected) << GetParam().month;
}

INSTANTIATE_TEST_SUITE_P(Months, MonthNameTest,
                         ::testing::Values(MonthCase{1, "Jan"}, MonthCase{4, "Apr"},
                                           MonthCase{9, "Sep"}, MonthCase{12, "Dec"},
                                           MonthCase{0, "kept"}, MonthCase{13, "kept"},
                                           MonthCase{0xFFFF, "kept"}));

}  // namespace
}  // namespace shell
