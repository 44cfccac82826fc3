/*
 * Checks how VCL filter strings become Qt name filters whose patterns ignore letter case. One
 * table feeds single patterns to CaseInsensitiveGlob, compares the glob text and then runs it
 * against file names. A second table feeds whole "description|patterns" strings to
 * VclFilterToQtNameFilters, whose output carries the same kind of globs in parentheses. The last
 * test splits one such result the way the dialog does.
 */
#include "vcl/dialogs/file_filter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <vector>

namespace vcl {
namespace {

struct GlobCase {
  const char* pattern;
  const char* glob;
  std::vector<const char*> matches;
  std::vector<const char*> misses;
};

class CaseInsensitiveGlobTest : public testing::TestWithParam<GlobCase> {};

// Matched the strict way: with Qt's own glob conversion, case-sensitively, as
// a dialog does on a case-sensitive file system.
TEST_P(CaseInsensitiveGlobTest, MatchesInAnyLetterCase) {
  const std::string glob = CaseInsensitiveGlob(GetParam().pattern);
  EXPECT_EQ(glob, GetParam().glob);
  // fromWildcard anchors the expression at both ends, so a name has to match as a whole: "ap.cfgx"
  // misses "*.CFG".
  const QRegularExpression matcher =
      QRegularExpression::fromWildcard(QString::fromStdString(glob), Qt::CaseSensitive);
  ASSERT_TRUE(matcher.isValid()) << matcher.errorString().toStdString();
  for (const char* name : GetParam().matches) {
    EXPECT_TRUE(matcher.match(QString::fromUtf8(name)).hasMatch())
        << glob << " should match " << name;
  }
  for (const char* name : GetParam().misses) {
    EXPECT_FALSE(matcher.match(QString::fromUtf8(name)).hasMatch())
        << glob << " should miss " << name;
  }
}

// "*.*" turns into "*" so that names without a dot, such as "readme", match as well. Brackets in a
// pattern are literal and become one-character sets: "[" gives "[[]" and "]" gives "[]]". A space
// becomes "?", because spaces separate the patterns inside a Qt name filter.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaseInsensitiveGlobTest,
    testing::Values(
        GlobCase{"*.CFG",
                 "*.[cC][fF][gG]",
                 {"ap.cfg", "AP.CFG", "x.Cfg"},
                 {"ap.cfgx", "apcfg", "ap.img"}},
        GlobCase{"*.img", "*.[iI][mM][gG]", {"fw.img", "FW.IMG"}, {"fw.img.bak"}},
        GlobCase{"*.*", "*", {"readme", "ap.cfg", ".hidden"}, {}},
        GlobCase{"*", "*", {"readme"}, {}},
        GlobCase{
            "ap?.cfg", "[aA][pP]?.[cC][fF][gG]", {"ap1.cfg", "AP2.CFG"}, {"ap.cfg", "ap12.cfg"}},
        GlobCase{"x[1].cfg", "[xX][[]1[]].[cC][fF][gG]", {"x[1].cfg", "X[1].CFG"}, {"x1.cfg"}},
        GlobCase{"my file.txt",
                 "[mM][yY]?[fF][iI][lL][eE].[tT][xX][tT]",
                 {"my file.txt", "MY FILE.TXT"},
                 {}},
        GlobCase{
            "fw_2.0-1.bin", "[fF][wW]_2.0-1.[bB][iI][nN]", {"FW_2.0-1.BIN"}, {"fw_2x0-1.bin"}}));

struct FilterCase {
  const char* title;
  const char* filter;
  std::vector<std::string> nameFilters;
};

class VclFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(VclFilterTest, GivesQtNameFilters) {
  EXPECT_EQ(VclFilterToQtNameFilters(GetParam().filter), GetParam().nameFilters);
}

// Patterns are split at ";", trimmed, and dropped when empty: " *.txt ; *.log ;" leaves two. A
// description without patterns yields no entry, yet the pairs after it still count, so "A|;|B|*.b"
// gives only B. An empty description is replaced by the pattern as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, VclFilterTest,
    testing::Values(FilterCase{"SettingsFile",
                               "Configure file (*.cfg)|*.CFG",
                               {"Configure file (*.cfg) (*.[cC][fF][gG])"}},
                    FilterCase{"ImageAndAll",
                               "Image File (*.img)|*.img|All File (*.*)|*.*",
                               {"Image File (*.img) (*.[iI][mM][gG])", "All File (*.*) (*)"}},
                    FilterCase{"SeveralPatterns",
                               "Texts| *.txt ; *.log ;|",
                               {"Texts (*.[tT][xX][tT] *.[lL][oO][gG])"}},
                    FilterCase{"Empty", "", {}}, FilterCase{"DescriptionOnly", "Settings", {}},
                    FilterCase{"LastPatternMissing", "A|*.a|B", {"A (*.[aA])"}},
                    FilterCase{"NoPatterns", "A|;|B|*.b", {"B (*.[bB])"}},
                    FilterCase{"NoDescription", "|*.cfg", {"*.cfg (*.[cC][fF][gG])"}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.title; });

// The dialog takes the patterns from the last parentheses and, with the filter
// details hidden, shows what stands before them: the description as written.
TEST(VclFilterTest, DescriptionSurvivesQtsFilterSplitting) {
  const std::string nameFilter = VclFilterToQtNameFilters("Configure file (*.cfg)|*.CFG").front();
  // The second group admits no parentheses, so it can only match the last pair, and the greedy
  // first group keeps "(*.cfg)" in the description. The space before the last pair lands in the
  // first group too, hence the trimmed() below.
  const QRegularExpression qtFilterSyntax(
      R"(^(.*)\(([a-zA-Z0-9_.,*? +;#\-\[\]@\{\}/!<>\$%&=^~:\|]*)\)$)");
  const QRegularExpressionMatch match = qtFilterSyntax.match(QString::fromStdString(nameFilter));
  ASSERT_TRUE(match.hasMatch());
  EXPECT_EQ(match.captured(1).trimmed(), "Configure file (*.cfg)");
  EXPECT_EQ(match.captured(2), "*.[cC][fF][gG]");
}

}  // namespace
}  // namespace vcl
