/*
 * Walks, copies and writes tagged elements. FindElement does the walking and bounds checks for
 * CopyElement, which GetElementText uses in turn through a scratch record. PutElement stands
 * apart: it stores tags in host order, whereas the readers expect big-endian ones.
 */
#include "link/codec/element_list.h"

#include <algorithm>
#include <cstring>

#include "link/codec/byte_order.h"

namespace devlink {

std::optional<size_t> FindElement(std::span<const uint8_t> list, size_t length, uint16_t tag) {
  size_t position = 0;
  for (;;) {
    if (position + 2 > list.size()) return std::nullopt;
    const uint16_t found = ReadBe16(list.data() + position);
    // Tested before the length byte is needed, so a terminator in the last two held bytes is still
    // found.
    if (found == kElementTerminator) return position;
    if (position + kElementHeaderSize > list.size()) return std::nullopt;
    const uint8_t valueLength = list[position + 2];
    if (position + valueLength > length) return std::nullopt;
    if (position + kElementHeaderSize + valueLength > list.size()) return std::nullopt;
    if (found == tag) return position;
    // Moves on by at least the header size, so the walk ends even over empty values: an element at
    // 0 with 2 value bytes leads to 5.
    position += kElementHeaderSize + valueLength;
  }
}

bool CopyElement(std::span<const uint8_t> list, size_t length, uint16_t tag,
                 MgmtElementRecord& record, size_t capacity) {
  const std::optional<size_t> position = FindElement(list, length, tag);
  // A terminator has no length byte to copy, whichever tag was asked for.
  if (!position || ReadBe16(list.data() + *position) == kElementTerminator) return false;
  const uint8_t valueLength = list[*position + 2];
  if (kElementHeaderSize + valueLength > std::min(capacity, kElementRecordCapacity)) return false;
  record.tag = tag;
  record.length = valueLength;
  std::memcpy(record.value.data(), list.data() + *position + kElementHeaderSize, valueLength);
  return true;
}

bool GetElementText(std::span<uint8_t> destination, uint16_t tag, std::span<const uint8_t> list,
                    size_t length) {
  MgmtElementRecord scratch;
  if (!CopyElement(list, length, tag, scratch, kElementRecordCapacity)) return false;
  std::fill(destination.begin(), destination.end(), uint8_t{0});
  // A 5-byte value in an 8-byte field is followed by 3 zeros; in a 4-byte field it loses its last
  // byte and has no NUL.
  std::memcpy(destination.data(), scratch.value.data(),
              std::min<size_t>(scratch.length, destination.size()));
  return true;
}

uint8_t* PutElement(uint16_t tag, uint8_t length, const void* value, uint8_t* position) {
  std::memcpy(position, &tag, sizeof tag);
  position[2] = length;
  // With length 0 the value is not touched and may be null.
  if (length != 0) std::memcpy(position + kElementHeaderSize, value, length);
  return position + kElementHeaderSize + length;
}

}  // namespace devlink
