// Checks and conversions of WEP and WPA key texts. A stored key is shown as a row of "*"; such
// a text stands for the key left unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace shell {

// False for an empty text and for one of "*" only.
bool IsNotAllStars(std::string_view text);

// True when the text has `length` characters and is either all "*" or all hexadecimal digits.
bool IsHexKeyText(std::string_view text, size_t length);

// True for a character that a key field in hexadecimal form accepts: hexadecimal digits, ".",
// and the copy, cut and paste control characters (3, 24, 22).
bool IsHexKeyChar(char32_t c);

// The bytes of a hexadecimal key text, two characters at a time from its start as the
// standard base-16 conversion reads each pair; a single character at the end is ignored,
// at most 13 bytes are made and the rest are 0.
std::array<uint8_t, 13> HexTextToBytes(std::string_view text);

}  // namespace shell
