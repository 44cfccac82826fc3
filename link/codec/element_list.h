// Readers and the writer of element lists.
//
// Received lists (wire form) carry big-endian tags. Each reader takes the
// bytes the caller holds as a span and, separately, the list length that bounds
// the walk; no read ever leaves the span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "link/codec/mgmt_packet.h"

namespace devlink {

// Walks the list from its start. Answers the offset of the element with the
// tag, the offset of the terminator when the walk reaches one first, or none:
// when an element's offset + its length byte exceeds length (its three header
// bytes are not counted), or when an element would run past the held bytes.
// The terminator is recognised wherever the walk arrives, also at length.
// FindElement(list, length, kElementTerminator) is the terminator test.
std::optional<size_t> FindElement(std::span<const uint8_t> list, size_t length, uint16_t tag);

// Copies the element with the tag into the record (host-order tag, length,
// value) when it is found and its 3 + length bytes fit the capacity. The
// record is untouched otherwise.
bool CopyElement(std::span<const uint8_t> list, size_t length, uint16_t tag,
                 MgmtElementRecord& record, size_t capacity);

// Copies the element's value into the destination as a field of exactly
// destination.size() bytes: the value, cut to the field, and zeros behind it,
// so a shorter text gets its NUL. The destination is untouched when the
// element is not found.
bool GetElementText(std::span<uint8_t> destination, uint16_t tag, std::span<const uint8_t> list,
                    size_t length);

// Writes one element of an in-memory list (host-order tag, length byte,
// value) at the position and returns the position behind it. It checks no
// bound: the caller's buffer holds the element and the final terminator.
uint8_t* PutElement(uint16_t tag, uint8_t length, const void* value, uint8_t* position);

}  // namespace devlink
