/*
 * Builds element lists for comparison and walks them back. Element, Padded, Zeros and Join make
 * the bytes, while TagsOf and ValueOf step through a list until the tag 0xFFFF or an incomplete
 * element header, and HasTag searches what TagsOf returns.
 */
#include "tests/config/window_testing/element_list_bytes.h"

#include <algorithm>
#include <cstring>

namespace configtest {

namespace {

// The tag of the element at this offset.
uint16_t TagAt(const Bytes& list, size_t at) {
  uint16_t tag = 0;
  // Copied bytewise because an element may start at an odd offset; the caller makes sure two bytes
  // are left.
  std::memcpy(&tag, list.data() + at, 2);
  return tag;
}

}  // namespace

Bytes Element(uint16_t tag, const Bytes& value) {
  Bytes out(2);
  std::memcpy(out.data(), &tag, 2);
  // The length takes one byte, so a value may have at most 255 bytes.
  out.push_back(static_cast<uint8_t>(value.size()));
  out.insert(out.end(), value.begin(), value.end());
  return out;
}

Bytes Padded(std::string_view text, size_t length) {
  Bytes value(length, 0);
  std::memcpy(value.data(), text.data(), std::min(text.size(), length));
  return value;
}

Bytes Zeros(size_t count) {
  return Bytes(count, 0);
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<uint16_t> TagsOf(const Bytes& list) {
  std::vector<uint16_t> tags;
  size_t at = 0;
  while (at + 2 <= list.size()) {
    const uint16_t tag = TagAt(list, at);
    // A tag counts once its length byte is there, even if the value is cut short; ValueOf demands
    // the whole value.
    if (tag == 0xFFFF || at + 3 > list.size()) break;
    tags.push_back(tag);
    // A four-byte value at offset 0 puts the next tag at 7.
    at += 3 + list[at + 2];
  }
  return tags;
}

bool HasTag(const Bytes& list, uint16_t tag) {
  const std::vector<uint16_t> tags = TagsOf(list);
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::optional<Bytes> ValueOf(const Bytes& list, uint16_t tag) {
  size_t at = 0;
  while (at + 3 <= list.size()) {
    const uint16_t found = TagAt(list, at);
    if (found == 0xFFFF) break;
    const size_t length = list[at + 2];
    if (at + 3 + length > list.size()) break;
    if (found == tag) return Bytes(list.begin() + at + 3, list.begin() + at + 3 + length);
    at += 3 + length;
  }
  return std::nullopt;
}

}  // namespace configtest
