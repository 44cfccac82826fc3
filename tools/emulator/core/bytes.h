// Byte strings, MAC addresses and the text forms the control interface uses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kqemu {

using Bytes = std::vector<uint8_t>;

struct Mac {
  std::array<uint8_t, 6> bytes{};

  static std::optional<Mac> Parse(const std::string& text);  // "02:00:00:00:00:01"
  static Mac From(const uint8_t* six) {
    Mac mac;
    for (size_t i = 0; i < 6; ++i) mac.bytes[i] = six[i];
    return mac;
  }
  std::string Text() const;
  bool IsBroadcast() const;
  bool IsMulticast() const { return (bytes[0] & 1) != 0; }
  // The address n further on, counted in the low four bytes.
  Mac Plus(uint32_t n) const;
  auto operator<=>(const Mac&) const = default;
};

inline const Mac kBroadcastMac{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};

std::string ToHex(std::span<const uint8_t> bytes);
// Hex digits, optionally separated by ':' or '-'; none for an odd count or a bad digit.
std::optional<Bytes> FromHex(const std::string& text);
// A decimal or 0x-prefixed number.
std::optional<long long> ParseNumber(const std::string& text);
std::string Hex16(uint16_t value);  // "0x0100"
std::string Hex32(uint32_t value);  // "0000abcd"

void AppendBe16(Bytes& out, uint16_t value);
void AppendBe32(Bytes& out, uint32_t value);
// A text field of exactly size bytes: the text cut to size, then zeros.
Bytes TextField(const std::string& text, size_t size);
// The text of a field up to its first NUL.
std::string FieldText(std::span<const uint8_t> field);

}  // namespace kqemu
