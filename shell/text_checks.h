// Small checks over texts the user typed.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace shell {

// The text without its space characters (tabs stay).
std::string StripBlanks(std::string_view text);

// True when the text has exactly `length` characters.
bool HasTextLength(std::string_view text, size_t length);

enum class CharClass : int {
  kHexDigits = 1,      // 0-9, a-f, A-F
  kDecimalDigits = 2,  // 0-9
  kNameCharacters = 3  // A-Z, a-z, 0-9, "-", "_"
};
// True when every character belongs to the class (an empty text does). Characters above 127
// belong to none. Any other class number is true without a check.
bool CheckCharClass(std::string_view text, int charClass);

// True when `text` equals one of table[first] to table[last] exactly. Indexes outside the
// table are not looked at; first greater than last gives false.
bool IsInStringList(std::span<const std::string_view> table, std::string_view text, int first,
                    int last);

}  // namespace shell
