/*
 * Follows a Windows language id to a file name and from there to a filled table. The parameterized
 * cases give ChooseLanguageFile a folder with three files and compare the chosen name, and the
 * load tests go on to read the file into a LanguageTable. The last test uses the table shared by
 * the whole process, so it first sets the current directory and the locale variables to known
 * values.
 */
#include <gtest/gtest.h>

#include "shell/language.h"
#include "shell/language_files.h"
#include "tests/shell/test_support.h"

namespace shell {
namespace {

struct ChoiceCase {
  // The low ten bits hold the primary language and the upper six the sublanguage, so 0x0C07 and
  // 0x0407 share the primary language 0x07.
  uint16_t langId;
  const char* expected;
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << "0x" << std::hex << c.langId;
  }
};

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
 protected:
  LanguageChoiceTest() {
    for (const char* name : {"VL_GERMAN.txt", "VL_ENGLISH.txt", "VL_CHINESE.txt"}) {
      // The files can stay empty because these cases compare only the returned name.
      folder_.Write(name, "");
    }
  }
  testing::TempFolder folder_;
};

TEST_P(LanguageChoiceTest, ChoosesByPrimaryLanguageAndFallsBackToEnglish) {
  EXPECT_EQ(ChooseLanguageFile(folder_.path() + "/", GetParam().langId), GetParam().expected);
}

// 0x040C has a named file in LanguageFiles, but the fixture does not write it, so this case falls
// back because the file is absent from the folder.
INSTANTIATE_TEST_SUITE_P(Ids, LanguageChoiceTest,
                         ::testing::Values(ChoiceCase{0x0C07, "VL_GERMAN.txt"},   // Austria
                                           ChoiceCase{0x0407, "VL_GERMAN.txt"},   //
                                           ChoiceCase{0x0804, "VL_CHINESE.txt"},  // PRC
                                           ChoiceCase{0x0404, "VL_CHINESE.txt"},  // Taiwan
                                           ChoiceCase{0x0413, "VL_ENGLISH.txt"},  // Dutch
                                           ChoiceCase{0x040C, "VL_ENGLISH.txt"},  // no file
                                           ChoiceCase{0x0000, "VL_ENGLISH.txt"},  // no file
                                           ChoiceCase{0x007F, "VL_ENGLISH.txt"},  // invariant
                                           ChoiceCase{0x0409, "VL_ENGLISH.txt"}));

TEST(LanguageFilesTest, NameNineFilesAmongEightyFiveIds) {
  int named = 0;
  for (size_t i = 0; i < LanguageFiles.size(); ++i) {
    // The id equals the index, which lets the table be subscripted by primary language, as the
    // check of 0x0C below does.
    EXPECT_EQ(LanguageFiles[i].languageId, i);
    if (!LanguageFiles[i].fileName.empty()) ++named;
  }
  EXPECT_EQ(named, 9);
  EXPECT_EQ(LanguageFiles[0x0C].fileName, "VL_FRANCE.txt");
}

TEST(LanguageLoadTest, AMissingFileOfTheLanguageFallsBackToEnglish) {
  testing::TempFolder folder;
  folder.Write("VL_ENGLISH.txt", "MSG \"Message\"\n");
  LanguageTable table;
  const LanguageLoadOutcome outcome = LoadLanguageTable(table, folder.path() + "/", 0x0407);
  EXPECT_TRUE(outcome.opened);
  EXPECT_EQ(outcome.fileName, "VL_ENGLISH.txt");
  EXPECT_EQ(table.Text("MSG"), "Message");
}

TEST(LanguageLoadTest, AnUnopenableFileLeavesTheTableEmptyAndNamesTheFile) {
  testing::TempFolder folder;
  // The old entry shows that a failed load also clears what the table held before.
  LanguageTable table = testing::TableFrom("OLD \"entry\"\n");
  const LanguageLoadOutcome outcome = LoadLanguageTable(table, folder.path() + "/", 0x0409);
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(outcome.fileName, "VL_ENGLISH.txt");
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(LanguageFileMissingMessage(outcome.fileName),
            "Can not open the Language File: VL_ENGLISH.txt");
  EXPECT_EQ(kLanguageWarningCaption, "Warning...");
}

// The program's table: loaded from the current directory on the first call only.
TEST(ProgramLanguageTest, LoadsOnceFromTheLanguageFolderOfTheCurrentDirectory) {
  testing::TempFolder folder;
  folder.Write("Language/VL_ENGLISH.txt", "MAIN_CAPTION \"First\"\n");
  testing::CurrentDirectoryGuard cwd(folder.path());
  // Both variables take precedence over LANG and would otherwise let the tester's own locale
  // choose the file.
  testing::EnvironmentGuard all("LC_ALL", std::nullopt);
  testing::EnvironmentGuard messages("LC_MESSAGES", std::nullopt);
  testing::EnvironmentGuard lang("LANG", "C");

  // This has to be the first load in the process, since later calls keep the table as it is.
  ASSERT_TRUE(LoadLanguageFile().opened);
  EXPECT_EQ(LangText("MAIN_CAPTION"), "First");

  // A second reading of the file would show up as "Second", a text for NEW and a count of 2.
  folder.Write("Language/VL_ENGLISH.txt", "MAIN_CAPTION \"Second\"\nNEW \"key\"\n");
  EXPECT_TRUE(LoadLanguageFile().opened);
  EXPECT_EQ(LangText("MAIN_CAPTION"), "First");
  EXPECT_EQ(LangText("NEW"), "");
  EXPECT_EQ(LanguageTexts().Count(), 1);
}

}  // namespace
}  // namespace shell
