// MAC address texts: six pairs of hexadecimal digits separated by ":".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

using MacAddress = std::array<uint8_t, 6>;

// "%02X:%02X:%02X:%02X:%02X:%02X".
std::string MacToText(const MacAddress& mac);

// The bytes of a MAC text, read leniently: pairs of hexadecimal digits, a lone digit before
// another character counts as one byte, other characters between bytes are skipped, a digit
// pending at the end is dropped. Bytes not given are 0.
MacAddress TextToMac(std::string_view text);

// CheckMacText's result: "MAC" in the three high bytes, a code in the low byte.
inline constexpr uint32_t kMacCheckTag = 0x4D414300;
enum class MacCheckCode : uint8_t {
  kAcceptable = 0,
  kBadFormat = 1,  // wrong format, or all zero
  kEmpty = 3,
  kOwnAddress = 5,  // the open device's own address
  kGroupAddress = 6,
  kBroadcast = 7,
};
inline constexpr uint32_t MacCheckResult(MacCheckCode code) {
  return kMacCheckTag | static_cast<uint8_t>(code);
}
inline constexpr MacCheckCode MacCheckCodeOf(uint32_t result) {
  return static_cast<MacCheckCode>(result & 0xFF);
}

// Checks a MAC text typed for an access list or a WDS peer against the format (the first 17
// characters) and against `ownMac`, the open device's own address.
uint32_t CheckMacText(std::string_view text, const MacAddress& ownMac);

}  // namespace shell
