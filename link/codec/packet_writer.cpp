/*
 * Appends body bytes behind a shared cursor, checking the room before each write. The wider
 * writers are chains of AppendByte calls, so a failure midway leaves the cursor behind the bytes
 * already written. AppendBlock checks once and copies in one go.
 */
#include "link/codec/packet_writer.h"

#include <cstring>

namespace devlink {

bool AppendByte(PacketCursor& cursor, uint8_t value) {
  // With a limit of 1500 the last body byte goes to offset 1497, as 1497 + 1 + 2 = 1500.
  if (cursor.offset + 1 + kMgmtCrcSize > cursor.limit) return false;
  cursor.packet[cursor.offset++] = value;
  return true;
}

bool AppendBe16(PacketCursor& cursor, uint16_t value) {
  return AppendByte(cursor, static_cast<uint8_t>(value >> 8)) &&
         AppendByte(cursor, static_cast<uint8_t>(value));
}

bool AppendBe32(PacketCursor& cursor, uint32_t value) {
  return AppendBe16(cursor, static_cast<uint16_t>(value >> 16)) &&
         AppendBe16(cursor, static_cast<uint16_t>(value));
}

bool AppendText(PacketCursor& cursor, std::string_view text) {
  for (char c : text) {
    if (!AppendByte(cursor, static_cast<uint8_t>(c))) return false;
  }
  return AppendByte(cursor, 0);
}

bool AppendElementBytes(PacketCursor& cursor, uint16_t tag, uint8_t length, const uint8_t* value) {
  if (!AppendBe16(cursor, tag) || !AppendByte(cursor, length)) return false;
  for (size_t i = 0; i < length; ++i) {
    if (!AppendByte(cursor, value[i])) return false;
  }
  return true;
}

bool AppendElement(PacketCursor& cursor, const MgmtElementRecord& element) {
  return AppendElementBytes(cursor, element.tag, element.length, element.value.data());
}

bool AppendBlock(PacketCursor& cursor, const uint8_t* data, size_t count) {
  if (cursor.offset + count + kMgmtCrcSize > cursor.limit) return false;
  // An empty block may come with a null pointer, which memcpy must not be given.
  if (count != 0) std::memcpy(cursor.packet + cursor.offset, data, count);
  cursor.offset += count;
  return true;
}

}  // namespace devlink
