/*
 * Tests typed texts by length, by character class and against a table of strings, and strips their
 * spaces. The functions keep no state and do not call one another; CheckCharClass picks one of the
 * three character tests and applies it to the whole text. Letters and digits are compared by
 * character ranges, so the locale has no influence.
 */
#include "shell/text_checks.h"

#include <algorithm>

namespace shell {
namespace {

bool IsDecimalDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(unsigned char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsNameCharacter(unsigned char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
         c == '_';
}

}  // namespace

std::string StripBlanks(std::string_view text) {
  std::string result;
  std::copy_if(text.begin(), text.end(), std::back_inserter(result),
               [](char c) { return c != ' '; });
  return result;
}

bool HasTextLength(std::string_view text, size_t length) {
  return text.size() == length;
}

bool CheckCharClass(std::string_view text, int charClass) {
  bool (*belongs)(unsigned char) = nullptr;
  switch (static_cast<CharClass>(charClass)) {
    case CharClass::kHexDigits:
      belongs = IsHexDigit;
      break;
    case CharClass::kDecimalDigits:
      belongs = IsDecimalDigit;
      break;
    case CharClass::kNameCharacters:
      belongs = IsNameCharacter;
      break;
    default:
      return true;
  }
  return std::all_of(text.begin(), text.end(),
                     [belongs](char c) { return belongs(static_cast<unsigned char>(c)); });
}

bool IsInStringList(std::span<const std::string_view> table, std::string_view text, int first,
                    int last) {
  // Clamps the range to the table: with 5 entries, first -2 and last 9 look at indexes 0 to 4. An
  // empty table gives -1 here, so the loop does not run.
  const int end = std::min(last, static_cast<int>(table.size()) - 1);
  for (int i = std::max(first, 0); i <= end; ++i) {
    if (table[static_cast<size_t>(i)] == text) return true;
  }
  return false;
}

}  // namespace shell
