/*
 * Derives WEP keys from a passphrase's bytes and writes bytes as hexadecimal text. No randomness
 * enters, so the same passphrase gives the same keys.
 */
#include "shell/wep_keys.h"

#include <md5.h>

#include <algorithm>

namespace shell {

char NibbleToHex(unsigned n) {
  return "0123456789ABCDEF"[n & 0x0F];
}

std::string HexDigits(std::span<const uint8_t> bytes) {
  std::string text;
  for (uint8_t b : bytes) {
    text += NibbleToHex(b >> 4);
    // The whole byte can be passed because NibbleToHex masks it: 0x3A gives "3", then "A".
    text += NibbleToHex(b);
  }
  return text;
}

std::array<Wep40Key, 4> MakeWep40Keys(std::span<const uint8_t> passphrase) {
  uint32_t seed = 0;
  for (size_t k = 0; k < passphrase.size(); ++k) {
    // Bytes four apart meet in one seed byte: in "abcde" the e (0x65) falls on the a (0x61) and
    // leaves 0x04.
    seed ^= uint32_t{passphrase[k]} << (8 * (k % 4));
  }
  std::array<Wep40Key, 4> keys{};
  for (Wep40Key& key : keys) {
    for (uint8_t& byte : key) {
      // The seed runs on from key to key. From seed 0 the first step gives 0x269EC3, so the first
      // byte is 0x26.
      seed = seed * 214013u + 2531011u;
      byte = static_cast<uint8_t>(seed >> 16);
    }
  }
  return keys;
}

Wep128Key MakeWep128Key(std::span<const uint8_t> passphrase) {
  std::array<uint8_t, MD5_BLOCK_LENGTH> block{};
  for (size_t k = 0; k < block.size(); ++k) block[k] = passphrase[k % passphrase.size()];
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, block.data(), block.size());
  std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
  MD5Final(digest.data(), &context);
  Wep128Key key{};
  std::copy_n(digest.begin(), key.size(), key.begin());
  return key;
}

}  // namespace shell
