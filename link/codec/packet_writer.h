// Bounded byte writers that lay down a packet body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "link/codec/mgmt_packet.h"

namespace devlink {

// Where the next byte of a packet goes. Two bytes behind the body always stay
// free for the CRC, so no byte is written at an offset above limit - 3.
struct PacketCursor {
  uint8_t* packet = nullptr;  // start of the packet
  size_t offset = 0;          // offset of the next byte
  size_t limit = 0;           // the maximum packet size, CRC included
};

// Each writer advances the cursor and answers false when its bytes do not fit;
// the bytes written before the failing one stay.
bool AppendByte(PacketCursor& cursor, uint8_t value);
bool AppendBe16(PacketCursor& cursor, uint16_t value);
bool AppendBe32(PacketCursor& cursor, uint32_t value);
// The text and its terminating NUL.
bool AppendText(PacketCursor& cursor, std::string_view text);
// Tag (turned big-endian), length and value of the record.
bool AppendElement(PacketCursor& cursor, const MgmtElementRecord& element);
bool AppendElementBytes(PacketCursor& cursor, uint16_t tag, uint8_t length, const uint8_t* value);
// A block of data bytes, written whole or not at all.
bool AppendBlock(PacketCursor& cursor, const uint8_t* data, size_t count);

}  // namespace devlink
