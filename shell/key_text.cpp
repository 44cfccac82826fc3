/*
 * Tells masked key texts from typed ones, filters the characters of hexadecimal key fields and
 * turns key texts into bytes.
 */
#include "shell/key_text.h"

#include <algorithm>
#include <cstdlib>

#include "shell/text_checks.h"

namespace shell {

bool IsNotAllStars(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c != '*'; });
}

bool IsHexKeyText(std::string_view text, size_t length) {
  if (text.size() != length) return false;
  return !IsNotAllStars(text) || CheckCharClass(text, static_cast<int>(CharClass::kHexDigits));
}

bool IsHexKeyChar(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f') ||
         c == 24 || c == 3 || c == 22 || c == U'.';
}

std::array<uint8_t, 13> HexTextToBytes(std::string_view text) {
  std::array<uint8_t, 13> bytes{};
  for (size_t i = 0; i < bytes.size() && 2 * i + 1 < text.size(); ++i) {
    // strtol reads up to a NUL, so each pair gets its own terminated copy. "1A2" gives 0x1A and
    // then zeros; a pair without a leading hexadecimal digit, such as "G1", gives 0.
    const char pair[3] = {text[2 * i], text[2 * i + 1], '\0'};
    bytes[i] = static_cast<uint8_t>(std::strtol(pair, nullptr, 16) & 0xFF);
  }
  return bytes;
}

}  // namespace shell
