#include "shell/address_checks.h"

#include <arpa/inet.h>

#include <array>
#include <limits>
#include <optional>

#include "shell/text_checks.h"

namespace shell {
namespace {

constexpr uint32_t kAllOnes = 0xFFFFFFFF;

// The first four parts of a dotted text as the standard tokenizer splits it: runs of dots
// count as one separator, leading and trailing dots are skipped. Missing parts are nullopt.
std::array<std::optional<std::string_view>, 4> SplitParts(std::string_view text) {
  std::array<std::optional<std::string_view>, 4> parts;
  size_t position = 0;
  for (auto& part : parts) {
    position = text.find_first_not_of('.', position);
    if (position == std::string_view::npos) break;
    const size_t end = std::min(text.find('.', position), text.size());
    part = text.substr(position, end - position);
    position = end;
  }
  return parts;
}

struct PartValue {
  bool startsWithDigit;
  unsigned value;  // of the leading decimal digits; stops growing above 255
};

PartValue ValueOf(std::string_view part) {
  const std::string digits = StripBlanks(part);
  PartValue result{!digits.empty() && digits[0] >= '0' && digits[0] <= '9', 0};
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    if (result.value <= 255) result.value = result.value * 10 + static_cast<unsigned>(c - '0');
  }
  return result;
}

}  // namespace

uint32_t AddressValue(std::string_view text) {
  return ntohl(inet_addr(StripBlanks(text).c_str()));
}

bool NormalizeIpText(std::string_view text, std::string& out) {
  std::string canonical;
  for (const auto& part : SplitParts(text)) {
    if (!part) return false;
    const PartValue value = ValueOf(*part);
    if (!value.startsWithDigit || value.value > 255) return false;
    if (!canonical.empty()) canonical += '.';
    canonical += std::to_string(value.value);
  }
  out = canonical;
  return true;
}

bool IsOctetZero(std::string_view text, int part) {
  if (part < 1 || part > 4) return false;
  const auto parts = SplitParts(text);
  const auto& chosen = parts[static_cast<size_t>(part - 1)];
  return chosen && ValueOf(*chosen).value == 0;
}

bool IsZeroAddress(std::string_view text) {
  return IsOctetZero(text, 1) && IsOctetZero(text, 2) && IsOctetZero(text, 3) &&
         IsOctetZero(text, 4);
}

bool IsBroadcastAddress(std::string_view text) {
  for (const auto& part : SplitParts(text)) {
    if (!part || ValueOf(*part).value != 255) return false;
  }
  return true;
}

bool IsValidHostAddress(std::string_view text) {
  const uint32_t a = AddressValue(text);
  const uint32_t first = a >> 24;
  const uint32_t last = a & 0xFF;
  return first != 0 && first != 127 && first < 224 && a != kAllOnes && last != 0 && last != 255;
}

bool IsEmptyOrValidHost(std::string_view text) {
  return AddressValue(text) == 0 || IsValidHostAddress(text);
}

bool IsValidNetmask(std::string_view address, std::string_view mask) {
  const uint32_t m = AddressValue(mask);
  if (m == 0 || m == kAllOnes) return false;
  // The ones must run without a gap from the lowest one bit to the top: m + lowest bit wraps.
  const uint32_t lowestOne = m & (~m + 1);
  if (static_cast<uint32_t>(m + lowestOne) != 0) return false;

  const uint32_t a = AddressValue(address);
  const uint32_t host = a & ~m;
  const uint32_t net = a & m;
  return host != 0 && (host | m) != kAllOnes && net != 0 && (net | ~m) != kAllOnes;
}

bool IsValidHostPart(std::string_view address, std::string_view mask, int hostBits) {
  const uint32_t a = AddressValue(address);
  int limit = std::numeric_limits<int>::max();  // other classes have no limit
  if ((a >> 31) == 0) {
    limit = 24;  // class A
  } else if ((a >> 30) == 0b10) {
    limit = 16;  // class B
  } else if ((a >> 29) == 0b110) {
    limit = 8;  // class C
  }
  if (hostBits > limit) return false;

  const uint32_t host = a & ~AddressValue(mask);
  const uint32_t ones = hostBits <= 0    ? 0
                        : hostBits >= 32 ? kAllOnes
                                         : (uint32_t{1} << hostBits) - 1;
  return host != 0 && host != ones;
}

}  // namespace shell
