// WEP keys made from a passphrase.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace shell {

// The low 4 bits of n as one capital hexadecimal digit.
char NibbleToHex(unsigned n);

// Bytes as capital hexadecimal digits, high digit first.
std::string HexDigits(std::span<const uint8_t> bytes);

using Wep40Key = std::array<uint8_t, 5>;
using Wep128Key = std::array<uint8_t, 13>;

// Four 40-bit keys: the passphrase's bytes XORed into a 32-bit seed (byte k into byte k mod 4,
// byte 0 the least significant), then bits 16 to 23 of the seed after each step of the
// generator seed = seed * 214013 + 2531011, five per key.
std::array<Wep40Key, 4> MakeWep40Keys(std::span<const uint8_t> passphrase);

// One 104-bit key: the first 13 bytes of the MD5 digest of 64 bytes of the passphrase
// repeated. The passphrase must not be empty.
Wep128Key MakeWep128Key(std::span<const uint8_t> passphrase);

}  // namespace shell
