// Which language file serves which system language.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

struct LanguageFile {
  uint8_t languageId;         // Windows primary language id
  std::string_view fileName;  // empty: no file of its own, the fallback serves it
};

inline constexpr std::string_view kFallbackLanguageFile = "VL_ENGLISH.txt";

// Primary language ids 0x00 to 0x54, nine of them with a file.
extern const std::array<LanguageFile, 85> LanguageFiles;

// The file name for the system language `langId` in `folder` (which ends with a separator):
// the file of its primary language (the low 8 bits) when the table names one and it exists
// there, otherwise kFallbackLanguageFile.
std::string ChooseLanguageFile(const std::string& folder, uint16_t langId);

}  // namespace shell
