// CRC-16/XMODEM of management packets.
#pragma once

#include <cstddef>
#include <cstdint>

namespace devlink {

// Polynomial 0x1021, most significant bit first, no reflection, no final XOR.
// The packets always start from 0.
uint16_t MgmtCrc16(const uint8_t* bytes, size_t count, uint16_t start);

}  // namespace devlink
