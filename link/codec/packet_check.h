// Reading and checking received management packets.
#pragma once

#include <cstdint>
#include <span>

#include "link/codec/mgmt_packet.h"

namespace devlink {

// False when fewer than 22 bytes; else fills the header from the wire fields.
bool ParseMgmtHeader(std::span<const uint8_t> bytes, MgmtHeader& header);

// True when the bytes hold a valid packet, whose header is then filled: at
// least 22 bytes, the magic, a length L of at least 4 whose L + 15 bytes were
// received, and a matching CRC. Bytes after the CRC (Ethernet padding) are
// ignored. The body starts at offset 17 and is L - 4 bytes long.
bool CheckMgmtPacket(std::span<const uint8_t> bytes, MgmtHeader& header);

}  // namespace devlink
