// Writing the in-memory element list of a set request into a fixed buffer:
// each element is its tag in host order, a length byte and exactly that many
// value bytes; the list ends with the tag 0xFFFF. The writer never writes
// past its buffer: an element that does not fit (with room left for the
// terminator) is refused and the list is marked as failed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace config {

class ElementListWriter {
 public:
  explicit ElementListWriter(std::span<uint8_t> buffer) : buffer_(buffer) {}

  // The value bytes as they stand.
  void PutBytes(uint16_t tag, std::span<const uint8_t> value);
  // A one-byte value.
  void PutByte(uint16_t tag, uint8_t value);
  // Two bytes, least significant first.
  void PutLe16(uint16_t tag, uint16_t value);
  // Four bytes, most significant first.
  void PutBe32(uint16_t tag, uint32_t value);
  // A text of `length` bytes: the text followed by zero bytes. A longer text
  // is cut to the length, never inside a UTF-8 sequence.
  void PutText(uint16_t tag, uint8_t length, std::string_view text);

  // Writes the terminator. The list's length without it (what the set
  // request is handed), or nothing when an element or the terminator did
  // not fit.
  std::optional<size_t> Finish();

  // Bytes written so far.
  size_t Position() const { return position_; }

 private:
  std::span<uint8_t> buffer_;
  size_t position_ = 0;
  bool failed_ = false;
};

// The text cut to at most `length` bytes without splitting a UTF-8 sequence.
std::string_view CutText(std::string_view text, size_t length);

}  // namespace config
