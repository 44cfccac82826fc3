// Checks of the IPv4 address texts of the configuration windows. The fields are masked edits
// of four groups of three positions, so a text may hold a blank in every position left empty;
// blanks never count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// The address the sockets library's dotted-text parser gives for the text without its blanks,
// in host byte order: one to four parts, a leading 0 makes a part octal and 0x hexadecimal;
// a text it refuses gives 255.255.255.255.
uint32_t AddressValue(std::string_view text);

// True and the canonical text ("a.b.c.d", decimal, no leading zeros) in `out` when the first
// four parts each start with a digit and their leading decimal digits are at most 255. On
// false `out` is not touched.
bool NormalizeIpText(std::string_view text, std::string& out);

// True when part `part` (1 to 4) has the value 0 (also when it holds no digit).
bool IsOctetZero(std::string_view text, int part);
bool IsZeroAddress(std::string_view text);       // all four parts 0 (blanks only count)
bool IsBroadcastAddress(std::string_view text);  // all four parts 255

// Usable as a host address: not 0.x.x.x, 127.x.x.x, 224.0.0.0 and above or refused by the
// parser, and a last part other than 0 and 255.
bool IsValidHostAddress(std::string_view text);
// 0.0.0.0, or a usable host address.
bool IsEmptyOrValidHost(std::string_view text);
// The mask is contiguous, neither 0 nor all ones, and neither the host nor the network part
// of the address is all zeros or all ones.
bool IsValidNetmask(std::string_view address, std::string_view mask);
// The host part under `mask` is neither 0 nor its `hostBits` low bits all set; more host bits
// than the address class has (A 24, B 16, C 8) give false.
bool IsValidHostPart(std::string_view address, std::string_view mask, int hostBits);

}  // namespace shell
