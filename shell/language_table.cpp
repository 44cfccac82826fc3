#include "shell/language_table.h"

#include <algorithm>

namespace shell {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// One read of a line as the C library's line reader does it in text mode: up to and including
// the newline, at most kLanguageLineRead characters; nullopt at the end of the file.
std::optional<std::string> ReadLine(std::istream& in) {
  std::string line;
  while (line.size() < kLanguageLineRead) {
    int c = in.get();
    if (c == std::char_traits<char>::eof()) break;
    if (c == '\r' && in.peek() == '\n') c = in.get();
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace

std::optional<std::pair<std::string, std::string>> ParseLanguageLine(std::string_view line) {
  if (!line.empty() && line.front() == '/') return std::nullopt;
  line = line.substr(0, line.find("**"));

  size_t keyStart = 0;
  while (keyStart < line.size() && IsBlank(line[keyStart])) ++keyStart;
  size_t keyEnd = keyStart;
  while (keyEnd < line.size() && !IsBlank(line[keyEnd]) && line[keyEnd] != '\n') ++keyEnd;
  const std::string_view key = line.substr(keyStart, keyEnd - keyStart);
  if (key.size() > kMaxLanguageKeyLength) return std::nullopt;

  // The search for the opening quote starts at the key's length, counted from the line's
  // first character.
  for (size_t p = key.size(); p + 1 < line.size(); ++p) {
    if (line[p] == '"' || line[p + 1] != '"') continue;
    const std::string_view rest = line.substr(p + 2);
    return std::make_pair(std::string(key), std::string(rest.substr(0, rest.find('"'))));
  }
  return std::nullopt;
}

void LanguageTable::ReadLines(std::istream& in) {
  for (int read = 0; read < kMaxLanguageLines; ++read) {
    const std::optional<std::string> line = ReadLine(in);
    if (!line) break;
    if (auto entry = ParseLanguageLine(*line)) {
      entries_.push_back({std::move(entry->first), std::move(entry->second)});
    }
  }
}

std::string LanguageTable::Text(std::string_view key) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [key](const Entry& entry) { return entry.key == key; });
  return found == entries_.end() ? std::string() : found->value;
}

}  // namespace shell
