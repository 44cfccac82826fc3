/*
 * Converts between raw bytes and the texts and fields built from them: MAC addresses, hex strings,
 * numbers, big-endian integers and fixed-size text fields. Parsers return an empty optional for
 * malformed input instead of throwing, so callers must test the result before using it.
 */
#include "tools/emulator/core/bytes.h"

#include <cstdio>
#include <cstdlib>

namespace kqemu {

std::optional<Mac> Mac::Parse(const std::string& text) {
  unsigned parts[6];
  char tail = 0;
  // The extra %c catches trailing text: anything after the sixth byte makes the count 7, and too
  // few parts make it less than 6.
  if (std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &parts[0], &parts[1], &parts[2],
                  &parts[3], &parts[4], &parts[5], &tail) != 6) {
    return std::nullopt;
  }
  Mac mac;
  for (size_t i = 0; i < 6; ++i) mac.bytes[i] = static_cast<uint8_t>(parts[i]);
  return mac;
}

std::string Mac::Text() const {
  char text[18];
  std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", bytes[0], bytes[1], bytes[2],
                bytes[3], bytes[4], bytes[5]);
  return text;
}

bool Mac::IsBroadcast() const {
  return *this == kBroadcastMac;
}

Mac Mac::Plus(uint32_t n) const {
  // Bytes 2 to 5 act as one big-endian number, so a carry moves left: 02:00:00:00:00:ff plus 1 is
  // 02:00:00:00:01:00. The first two bytes stay as they are, even when the number wraps.
  uint32_t low = static_cast<uint32_t>(bytes[2]) << 24 | static_cast<uint32_t>(bytes[3]) << 16 |
                 static_cast<uint32_t>(bytes[4]) << 8 | bytes[5];
  low += n;
  Mac next = *this;
  next.bytes[2] = static_cast<uint8_t>(low >> 24);
  next.bytes[3] = static_cast<uint8_t>(low >> 16);
  next.bytes[4] = static_cast<uint8_t>(low >> 8);
  next.bytes[5] = static_cast<uint8_t>(low);
  return next;
}

std::string ToHex(std::span<const uint8_t> bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 15]);
  }
  return text;
}

std::optional<Bytes> FromHex(const std::string& text) {
  Bytes bytes;
  // Holds the first digit of a pair, or -1 while none is waiting. Empty text therefore gives an
  // empty byte string, not a failure.
  int high = -1;
  for (char c : text) {
    if (c == ':' || c == '-') continue;
    int value;
    if (c >= '0' && c <= '9') {
      value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      value = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    if (high < 0) {
      high = value;
    } else {
      bytes.push_back(static_cast<uint8_t>(high << 4 | value));
      high = -1;
    }
  }
  if (high >= 0) return std::nullopt;
  return bytes;
}

std::optional<long long> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // Base 0 lets the prefix choose the base: "10" is 10 and "0x10" is 16.
  long long value = std::strtoll(text.c_str(), &end, 0);
  // Leftover characters refuse the whole text, as in "12ms".
  if (end == nullptr || *end != '\0') return std::nullopt;
  return value;
}

std::string Hex16(uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04x", value);
  return text;
}

std::string Hex32(uint32_t value) {
  char text[12];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

void AppendBe16(Bytes& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void AppendBe32(Bytes& out, uint32_t value) {
  AppendBe16(out, static_cast<uint16_t>(value >> 16));
  AppendBe16(out, static_cast<uint16_t>(value));
}

Bytes TextField(const std::string& text, size_t size) {
  Bytes field(size, 0);
  // Text that fills the field leaves no closing zero; FieldText copes by also stopping at the
  // field's end.
  for (size_t i = 0; i < text.size() && i < size; ++i) field[i] = static_cast<uint8_t>(text[i]);
  return field;
}

std::string FieldText(std::span<const uint8_t> field) {
  std::string text;
  for (uint8_t byte : field) {
    if (byte == 0) break;
    text.push_back(static_cast<char>(byte));
  }
  return text;
}

}  // namespace kqemu
