// Fixed-order integer reads of wire bytes.
#pragma once

#include <cstdint>

namespace devlink {

// Bytes 0x12 0x34 give 0x1234; the caller must hold both bytes.
inline uint16_t ReadBe16(const uint8_t* position) {
  return static_cast<uint16_t>(position[0] << 8 | position[1]);
}

inline uint32_t ReadBe32(const uint8_t* position) {
  // The bytes are widened before shifting because a top byte of 0x80 or more, shifted left by 24,
  // would not fit a signed int.
  return static_cast<uint32_t>(position[0]) << 24 | static_cast<uint32_t>(position[1]) << 16 |
         static_cast<uint32_t>(position[2]) << 8 | position[3];
}

inline uint16_t ReadLe16(const uint8_t* position) {
  return static_cast<uint16_t>(position[1] << 8 | position[0]);
}

inline uint32_t ReadLe32(const uint8_t* position) {
  return static_cast<uint32_t>(position[3]) << 24 | static_cast<uint32_t>(position[2]) << 16 |
         static_cast<uint32_t>(position[1]) << 8 | position[0];
}

}  // namespace devlink
