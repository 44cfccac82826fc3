/*
 * Checks how the locale of the environment becomes a Windows language id and where the language
 * files are looked for. LangIdFromLocaleName is tested alone with fixed names; MessageLocaleName
 * picks the name from three variables, and GetSystemDefaultLangID is checked on the combined
 * result. Guards set all three variables, so the tester's own locale has no influence.
 */
#include "platform/system/system_language.h"

#include <gtest/gtest.h>

#include "tests/shell/test_support.h"

namespace platform {
namespace {

struct LocaleCase {
  std::string locale;
  uint16_t expected;
  friend void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.locale);
  }
};

class LocaleLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguageTest, GivesTheWindowsLanguageId) {
  EXPECT_EQ(LangIdFromLocaleName(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// Encoding and modifier do not matter, nor does letter case. For de_AT the sublanguage 3 is
// shifted by ten bits to 0x0C00 and joined with the primary language 0x07 to 0x0C07. A missing or
// unlisted territory gives the default of the language, while an unlisted language such as Dutch
// gives the invariant id.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguageTest,
    ::testing::Values(LocaleCase{"ar_SA.UTF-8", 0x0401}, LocaleCase{"ar_EG", 0x0C01},
                      LocaleCase{"zh_CN.UTF-8", 0x0804}, LocaleCase{"zh_TW.Big5", 0x0404},
                      LocaleCase{"de_DE.UTF-8", 0x0407}, LocaleCase{"de_AT@euro", 0x0C07},
                      LocaleCase{"de_CH", 0x0807}, LocaleCase{"de", 0x0407},
                      LocaleCase{"en_US.UTF-8", 0x0409}, LocaleCase{"en_GB", 0x0809},
                      LocaleCase{"en_IN", 0x0409},  // a territory not listed: the default
                      LocaleCase{"es_ES.UTF-8", 0x0C0A}, LocaleCase{"es_MX", 0x080A},
                      LocaleCase{"fr_FR.UTF-8", 0x040C}, LocaleCase{"fr_CA", 0x0C0C},
                      LocaleCase{"ja_JP.eucJP", 0x0411}, LocaleCase{"ko_KR.UTF-8", 0x0412},
                      LocaleCase{"DE_de", 0x0407}, LocaleCase{"nl_NL.UTF-8", kInvariantLangId},
                      LocaleCase{"C", kInvariantLangId}, LocaleCase{"C.UTF-8", kInvariantLangId},
                      LocaleCase{"POSIX", kInvariantLangId}, LocaleCase{"", kInvariantLangId}));

TEST(MessageLocaleTest, TakesLcAllThenLcMessagesThenLang) {
  // An empty LC_ALL counts as not set, so LC_MESSAGES decides.
  shell::testing::EnvironmentGuard all("LC_ALL", "");
  shell::testing::EnvironmentGuard messages("LC_MESSAGES", "fr_FR.UTF-8");
  shell::testing::EnvironmentGuard lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(MessageLocaleName(), "fr_FR.UTF-8");
  EXPECT_EQ(GetSystemDefaultLangID(), 0x040C);
  {
    // This guard remembers the empty value and puts it back at the end of the block, so the next
    // block does not see the Japanese locale.
    shell::testing::EnvironmentGuard overriding("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(GetSystemDefaultLangID(), 0x0411);
  }
  {
    // With LC_ALL empty and LC_MESSAGES removed, only LANG is left to decide.
    shell::testing::EnvironmentGuard none("LC_MESSAGES", std::nullopt);
    EXPECT_EQ(GetSystemDefaultLangID(), 0x0407);
  }
}

TEST(MessageLocaleTest, NoLocaleAtAllGivesTheInvariantId) {
  shell::testing::EnvironmentGuard all("LC_ALL", std::nullopt);
  shell::testing::EnvironmentGuard messages("LC_MESSAGES", std::nullopt);
  shell::testing::EnvironmentGuard lang("LANG", std::nullopt);
  EXPECT_EQ(MessageLocaleName(), "");
  EXPECT_EQ(GetSystemDefaultLangID(), kInvariantLangId);
}

TEST(LanguageFolderTest, IsTheLanguageFolderOfTheCurrentDirectory) {
  shell::testing::TempFolder folder;
  shell::testing::CurrentDirectoryGuard cwd(folder.path());
  // The expected path is read back from the system because the current directory may be reported
  // with symbolic links resolved and then differ from folder.path(). The final slash lets a file
  // name be appended directly.
  EXPECT_EQ(LanguageFolder(), std::filesystem::current_path().string() + "/Language/");
}

}  // namespace
}  // namespace platform
