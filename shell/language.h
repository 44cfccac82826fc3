// The program's language texts: the language file of the system's language, loaded once at
// start, and the look-up of a text by its key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/language_table.h"

namespace shell {

struct LanguageLoadOutcome {
  bool opened = false;   // the file could be opened (the table holds its entries)
  std::string fileName;  // the file chosen, without its folder
};

// Loads `table` from the language file that `langId` chooses in `folder` (which ends with a
// separator). The table is emptied first and stays empty when the file cannot be opened.
LanguageLoadOutcome LoadLanguageTable(LanguageTable& table, const std::string& folder,
                                      uint16_t langId);

// Loads the program's table from the language folder for the system's language on the first
// call; every later call returns the first call's outcome and changes nothing. When the file
// could not be opened, start-up shows LanguageFileMissingMessage and ends the program.
const LanguageLoadOutcome& LoadLanguageFile();

// The program's table (empty until LoadLanguageFile has run).
const LanguageTable& LanguageTexts();

// The text of `key` in the program's table; empty when the key is missing.
std::string LangText(std::string_view key);

// The warning shown when the language file cannot be opened, and its caption.
inline constexpr std::string_view kLanguageWarningCaption = "Warning...";
std::string LanguageFileMissingMessage(std::string_view fileName);

}  // namespace shell
