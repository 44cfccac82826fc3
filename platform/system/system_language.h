// The system's language as a Windows language id, and the folder of the language files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The id that stands for "no language of ours": Windows' invariant locale.
inline constexpr uint16_t kInvariantLangId = 0x007F;

// The language id of a POSIX locale name such as "de_AT.UTF-8": primary language in the low
// 10 bits, sub-language above them, as Windows numbers them. Arabic, Chinese, German, English,
// Spanish, French, Japanese and Korean are known; every other name ("C" and "POSIX" included)
// gives kInvariantLangId.
uint16_t LangIdFromLocaleName(std::string_view locale);

// The locale that names the language of messages: LC_ALL, then LC_MESSAGES, then LANG; empty
// values are skipped. Empty when none is set.
std::string MessageLocaleName();

// GetSystemDefaultLangID: the language id of MessageLocaleName().
uint16_t GetSystemDefaultLangID();

// The folder of the language files: the current directory followed by "Language/".
std::string LanguageFolder();

}  // namespace platform
