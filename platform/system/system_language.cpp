/*
 * Derives a Windows language identifier from the POSIX locale variables and builds the path of the
 * language folder. The locale name is cut into language and territory, which are looked up in a
 * fixed table and packed into one 16-bit number.
 */
#include "platform/system/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

struct Territory {
  std::string_view code;  // ISO 3166 alpha-2, upper case
  uint16_t subLanguage;
};

struct KnownLanguage {
  std::string_view code;  // ISO 639-1, lower case
  uint16_t primary;
  uint16_t defaultSubLanguage;
  std::array<Territory, 6> territories;  // unused slots have an empty code
};

// Windows' numbering of the languages the program has files for.
constexpr std::array<KnownLanguage, 8> kKnownLanguages = {{
    {"ar", 0x01, 1, {{{"SA", 1}, {"IQ", 2}, {"EG", 3}, {"LY", 4}, {"DZ", 5}, {"MA", 6}}}},
    {"zh", 0x04, 2, {{{"TW", 1}, {"CN", 2}, {"HK", 3}, {"SG", 4}, {"MO", 5}}}},
    {"de", 0x07, 1, {{{"DE", 1}, {"CH", 2}, {"AT", 3}, {"LU", 4}, {"LI", 5}}}},
    {"en", 0x09, 1, {{{"US", 1}, {"GB", 2}, {"AU", 3}, {"CA", 4}, {"NZ", 5}, {"IE", 6}}}},
    {"es", 0x0A, 3, {{{"ES", 3}, {"MX", 2}, {"AR", 11}, {"CL", 13}, {"CO", 9}, {"US", 21}}}},
    {"fr", 0x0C, 1, {{{"FR", 1}, {"BE", 2}, {"CA", 3}, {"CH", 4}, {"LU", 5}, {"MC", 6}}}},
    {"ja", 0x11, 1, {{{"JP", 1}}}},
    {"ko", 0x12, 1, {{{"KR", 1}}}},
}};

std::string Lowered(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

std::string Raised(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return result;
}

// The primary language fills the low ten bits and the sublanguage the six above: for de_CH, 2 <<
// 10 | 0x07 gives 0x0807.
uint16_t MakeLangId(uint16_t primary, uint16_t subLanguage) {
  return static_cast<uint16_t>((subLanguage << 10) | primary);
}

}  // namespace

uint16_t LangIdFromLocaleName(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  // The codeset has to be gone by now, or the "-" in "de.UTF-8" would be taken for the separator.
  const size_t separator = locale.find_first_of("_-");
  const std::string language = Lowered(locale.substr(0, separator));
  const std::string territory =
      separator == std::string_view::npos ? std::string() : Raised(locale.substr(separator + 1));

  for (const KnownLanguage& known : kKnownLanguages) {
    if (known.code != language) continue;
    for (const Territory& t : known.territories) {
      // Without the empty check, a locale with no territory would match an unused slot and get
      // sublanguage 0.
      if (!t.code.empty() && t.code == territory) return MakeLangId(known.primary, t.subLanguage);
    }
    // A missing or unlisted territory still keeps the language: "es" gives 3 << 10 | 0x0A, which
    // is 0x0C0A.
    return MakeLangId(known.primary, known.defaultSubLanguage);
  }
  // Names such as "C" and "POSIX", and an empty name, match no table entry and end here.
  return kInvariantLangId;
}

std::string MessageLocaleName() {
  // The order is the POSIX precedence for messages; a variable set to an empty string counts as
  // unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

uint16_t GetSystemDefaultLangID() {
  return LangIdFromLocaleName(MessageLocaleName());
}

std::string LanguageFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (error) return "Language/";  // relative to the current directory all the same
  // The path keeps its trailing slash, so a file name can be appended directly.
  return (current / "Language/").string();
}

}  // namespace platform
