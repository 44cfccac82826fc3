/*
 * Converts MAC addresses between bytes and text and classifies typed text. Reading and checking
 * are separate: TextToMac takes what digits it finds and reports no error, while CheckMacText
 * judges the text without converting it. Both classify characters through HexValue.
 */
#include "shell/mac_text.h"

#include <cstdio>
#include <optional>

namespace shell {
namespace {

std::optional<uint8_t> HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

constexpr size_t kMacTextLength = 17;

bool HasMacFormat(std::string_view text) {
  if (text.size() < kMacTextLength) return false;
  for (size_t i = 0; i < kMacTextLength; ++i) {
    // Positions 2, 5, 8, 11 and 14 hold the colons. Characters after the 17th are not looked at.
    const bool separator = i % 3 == 2;
    if (separator ? text[i] != ':' : !HexValue(text[i])) return false;
  }
  return true;
}

}  // namespace

std::string MacToText(const MacAddress& mac) {
  char text[kMacTextLength + 1];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3],
                mac[4], mac[5]);
  return text;
}

MacAddress TextToMac(std::string_view text) {
  MacAddress mac{};
  size_t stored = 0;
  std::optional<uint8_t> pending;
  // "1:2G:AB" gives 01 02 AB 00 00 00: the colon and the G each complete a lone digit.
  for (char c : text) {
    if (stored == mac.size()) break;
    const std::optional<uint8_t> digit = HexValue(c);
    if (digit && pending) {
      mac[stored++] = static_cast<uint8_t>(*pending << 4 | *digit);
      pending.reset();
    } else if (digit) {
      pending = digit;
    } else if (pending) {
      mac[stored++] = *pending;
      pending.reset();
    }
  }
  return mac;
}

uint32_t CheckMacText(std::string_view text, const MacAddress& ownMac) {
  if (text.empty()) return MacCheckResult(MacCheckCode::kEmpty);
  if (!HasMacFormat(text)) return MacCheckResult(MacCheckCode::kBadFormat);
  if (text == MacToText(ownMac)) return MacCheckResult(MacCheckCode::kOwnAddress);
  if (text == "00:00:00:00:00:00") return MacCheckResult(MacCheckCode::kBadFormat);
  if (text == "FF:FF:FF:FF:FF:FF") return MacCheckResult(MacCheckCode::kBroadcast);
  // The group bit is the low bit of the first byte, so it sits in the second digit: "01" has it,
  // "02" does not. Broadcast has it too and must be tested earlier.
  if ((*HexValue(text[1]) & 0x01) != 0) return MacCheckResult(MacCheckCode::kGroupAddress);
  return MacCheckResult(MacCheckCode::kAcceptable);
}

}  // namespace shell
