/*
 * Loads the language file into one table shared by the whole program and serves texts from it.
 * LoadLanguageFile has to run before LangText can find anything; the look-ups do not trigger it.
 */
#include "shell/language.h"

#include <fstream>
#include <optional>

#include "platform/system/system_language.h"
#include "shell/language_files.h"
#include "shell/text_format.h"

namespace shell {
namespace {

LanguageTable& ProgramTable() {
  static LanguageTable table;
  return table;
}

}  // namespace

LanguageLoadOutcome LoadLanguageTable(LanguageTable& table, const std::string& folder,
                                      uint16_t langId) {
  table.Clear();
  LanguageLoadOutcome outcome;
  // Set before the file is opened, so that a failed outcome still names the file for the message.
  outcome.fileName = ChooseLanguageFile(folder, langId);
  std::ifstream in(folder + outcome.fileName, std::ios::binary);
  if (!in) return outcome;
  outcome.opened = true;
  table.ReadLines(in);
  return outcome;
}

const LanguageLoadOutcome& LoadLanguageFile() {
  // The static's initializer runs on the first call only, which makes a failed load final too:
  // later calls do not retry.
  static const LanguageLoadOutcome outcome = LoadLanguageTable(
      ProgramTable(), platform::LanguageFolder(), platform::GetSystemDefaultLangID());
  return outcome;
}

const LanguageTable& LanguageTexts() {
  return ProgramTable();
}

std::string LangText(std::string_view key) {
  return ProgramTable().Text(key);
}

std::string LanguageFileMissingMessage(std::string_view fileName) {
  return FormatText("Can not open the Language File: %s", {FormatArg::Text(fileName)});
}

}  // namespace shell
