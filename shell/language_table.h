// The table of language texts: keys and their texts, read from a language file.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

inline constexpr int kMaxLanguageLines = 1000;  // lines read, comments and empty ones included
inline constexpr size_t kMaxLanguageKeyLength = 49;
inline constexpr size_t kLanguageLineRead = 510;  // characters one read takes at most

// The entry of one line of a language file, when it has one: the key is the line's first
// word; the text runs from the first double quote that follows a character other than a
// double quote, counted from the key's length, to the next double quote or the line's end.
// A "/" in the first column makes the line a comment; "**" ends the line. Keys of more than
// kMaxLanguageKeyLength characters give no entry.
std::optional<std::pair<std::string, std::string>> ParseLanguageLine(std::string_view line);

class LanguageTable {
 public:
  // Appends the entries of the first kMaxLanguageLines lines of `in`. Lines are read as a text
  // file: CR LF counts as one newline, and a line longer than kLanguageLineRead characters is
  // cut there, its rest read as the next line. Texts are taken byte for byte.
  void ReadLines(std::istream& in);

  // The text of the first entry whose key equals `key` exactly; empty when there is none.
  std::string Text(std::string_view key) const;

  int Count() const { return static_cast<int>(entries_.size()); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  std::vector<Entry> entries_;
};

}  // namespace shell
