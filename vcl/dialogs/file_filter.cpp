/*
 * Turns a "desc|pattern" filter into Qt name filters: fields are cut at '|', patterns at ';', and
 * each pattern becomes a glob with both cases of its letters. The pieces are views into the
 * caller's text until the result strings are built.
 */
#include "vcl/dialogs/file_filter.h"

namespace vcl {
namespace {

// N separators give N + 1 parts, empty ones included, so "a||b" keeps its fields in step and an
// empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string CaseInsensitiveGlob(std::string_view pattern) {
  if (pattern == "*.*") return "*";
  std::string glob;
  for (const char c : pattern) {
    if (IsAsciiLetter(c)) {
      // Bit 0x20 turns an ASCII capital into its small letter: 'C' (0x43) becomes 'c' (0x63).
      const char lower = static_cast<char>(c | 0x20);
      glob += '[';
      glob += lower;
      glob += static_cast<char>(lower - ('a' - 'A'));
      glob += ']';
    } else if (c == '[') {
      // A bracket inside a class of its own loses its special meaning.
      glob += "[[]";
    } else if (c == ']') {
      glob += "[]]";
    } else if (c == ' ') {
      // Qt separates patterns by blanks; any one character stands in.
      glob += '?';
    } else {
      glob += c;
    }
  }
  return glob;
}

std::vector<std::string> VclFilterToQtNameFilters(std::string_view filter) {
  std::vector<std::string> nameFilters;
  const std::vector<std::string_view> fields = Split(filter, '|');
  // "A|*.a|B" has three fields: i = 0 makes a filter, i = 2 has no partner and ends the loop.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    std::string globs;
    for (const std::string_view pattern : Split(fields[i + 1], ';')) {
      const std::string_view trimmed = Trim(pattern);
      if (trimmed.empty()) continue;
      if (!globs.empty()) globs += ' ';
      globs += CaseInsensitiveGlob(trimmed);
    }
    if (globs.empty()) continue;
    std::string_view description = Trim(fields[i]);
    if (description.empty()) description = Trim(fields[i + 1]);
    nameFilters.push_back(std::string(description) + " (" + globs + ")");
  }
  return nameFilters;
}

}  // namespace vcl
