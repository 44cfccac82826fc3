/*
 * Picks the language file for a Windows language id from a table with one entry per primary
 * language, falling back to a fixed file name.
 */
#include "shell/language_files.h"

#include <algorithm>
#include <filesystem>

namespace shell {
namespace {

constexpr std::array<LanguageFile, 85> MakeLanguageFiles() {
  std::array<LanguageFile, 85> table{};
  // Ids without a file keep an empty name, which ChooseLanguageFile treats like an unknown id.
  for (size_t id = 0; id < table.size(); ++id) table[id] = {static_cast<uint8_t>(id), ""};
  table[0x00].fileName = "VL_DEFAULT.txt";
  table[0x01].fileName = "VL_ARABIC.txt";
  table[0x04].fileName = "VL_CHINESE.txt";
  table[0x07].fileName = "VL_GERMAN.txt";
  table[0x09].fileName = "VL_ENGLISH.txt";
  table[0x0A].fileName = "VL_SPANISH.txt";
  table[0x0C].fileName = "VL_FRANCE.txt";
  table[0x11].fileName = "VL_JAPANESE.txt";
  table[0x12].fileName = "VL_KOREAN.txt";
  return table;
}

}  // namespace

const std::array<LanguageFile, 85> LanguageFiles = MakeLanguageFiles();

std::string ChooseLanguageFile(const std::string& folder, uint16_t langId) {
  // The sub-language is dropped: 0x0407 and 0x0C07 both give 0x07, the German file. 0x007F gives
  // 127, beyond the last id 84, and so the fallback.
  const auto primary = static_cast<uint8_t>(langId & 0xFF);
  const auto entry =
      std::find_if(LanguageFiles.begin(), LanguageFiles.end(),
                   [primary](const LanguageFile& f) { return f.languageId == primary; });
  if (entry != LanguageFiles.end() && !entry->fileName.empty()) {
    std::error_code error;
    // With the error_code overload a failed check gives false instead of throwing, and the
    // fallback is chosen.
    if (std::filesystem::exists(folder + std::string(entry->fileName), error)) {
      return std::string(entry->fileName);
    }
  }
  // Returned without checking that it exists; the caller finds out on opening it.
  return std::string(kFallbackLanguageFile);
}

}  // namespace shell
