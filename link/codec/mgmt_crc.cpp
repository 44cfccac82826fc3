/*
 * Computes the packet checksum a byte at a time, with a 256-entry table worked out at compile
 * time.
 */
#include "link/codec/mgmt_crc.h"

#include <array>

namespace devlink {
namespace {

constexpr std::array<uint16_t, 256> MakeCrcTable() {
  std::array<uint16_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    // Bits leave at the top, so byte 1 shifts up to 0x8000 in seven steps and the eighth gives
    // 0x1021.
    uint16_t crc = static_cast<uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    table[byte] = crc;
  }
  return table;
}

constexpr std::array<uint16_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

uint16_t MgmtCrc16(const uint8_t* bytes, size_t count, uint16_t start) {
  uint16_t crc = start;
  for (size_t i = 0; i < count; ++i) {
    crc = static_cast<uint16_t>(crc << 8 ^ kCrcTable[(crc >> 8 ^ bytes[i]) & 0xFF]);
  }
  return crc;
}

}  // namespace devlink
