/*
 * Looks up one text of a program file's version block. The overloads build on each other: the
 * program's own path leads to a file, the file to a block, and the block to a query path made of
 * its first translation and a key from kVersionKeys. A step that fails returns before `out` is
 * written, so a caller can put a default there first.
 */
#include "shell/version_block.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace shell {

std::string ProductVersionText;

namespace {

// The first translation entry: language id and code page, as the block writes them (eight
// hexadecimal digits).
std::optional<std::string> TranslationDigits(const platform::VersionInfo& info) {
  const std::optional<std::string> translation = info.Query("\\VarFileInfo\\Translation");
  if (!translation || translation->size() != 8) return std::nullopt;
  unsigned language = 0;
  unsigned codePage = 0;
  const char* text = translation->data();
  // Both groups of four must be read to their end: "04G0" would stop after two characters and be
  // refused.
  if (std::from_chars(text, text + 4, language, 16).ptr != text + 4 ||
      std::from_chars(text + 4, text + 8, codePage, 16).ptr != text + 8) {
    return std::nullopt;
  }
  char digits[9];
  // Brings the digits to capitals for the query path: "040904b0" becomes "040904B0". The buffer
  // holds these eight and the closing zero.
  std::snprintf(digits, sizeof digits, "%04X%04X", language, codePage);
  return digits;
}

}  // namespace

void ReadVersionStringFrom(const platform::VersionInfo& block, std::string& out, int index) {
  if (index < 0 || index >= static_cast<int>(kVersionKeys.size())) return;
  const std::optional<std::string> translation = TranslationDigits(block);
  if (!translation) return;
  const std::string path = "\\StringFileInfo\\" + *translation + "\\" +
                           std::string(kVersionKeys[static_cast<size_t>(index)]);
  if (const std::optional<std::string> value = block.Query(path)) {
    out = value->substr(0, kVersionTextCapacity);
  }
}

void ReadVersionStringFrom(const std::string& programPath, std::string& out, int index) {
  if (const auto block = platform::VersionInfo::ReadFromFile(programPath)) {
    ReadVersionStringFrom(*block, out, index);
  }
}

void ReadVersionString(std::string& out, int index) {
  ReadVersionStringFrom(platform::OwnProgramPath(), out, index);
}

}  // namespace shell
