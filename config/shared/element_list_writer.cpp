/*
 * Appends tag, length and value records to a caller's buffer. The typed puts turn their value into
 * bytes and all end in PutBytes, which does the bounds check; one failure stops later puts and
 * makes Finish return nothing.
 */
#include "config/shared/element_list_writer.h"

#include <algorithm>

#include "link/codec/element_list.h"
#include "link/codec/mgmt_packet.h"

namespace config {
namespace {

constexpr size_t kHeaderSize = 3;
constexpr size_t kTerminatorSize = 2;

bool IsContinuationByte(char c) {
  return (static_cast<uint8_t>(c) & 0xC0) == 0x80;
}

}  // namespace

void ElementListWriter::PutBytes(uint16_t tag, std::span<const uint8_t> value) {
  // The min keeps the unsigned subtraction from wrapping.
  const size_t room = buffer_.size() - std::min(buffer_.size(), position_);
  // Two bytes stay reserved for the terminator: with 10 bytes of room a 5-byte value fits exactly
  // (3 + 5 + 2) and a 6-byte one fails the list.
  if (failed_ || value.size() > 0xFF || kHeaderSize + value.size() + kTerminatorSize > room) {
    failed_ = true;
    return;
  }
  uint8_t* start = buffer_.data() + position_;
  uint8_t* end = devlink::PutElement(tag, static_cast<uint8_t>(value.size()), value.data(), start);
  position_ += static_cast<size_t>(end - start);
}

void ElementListWriter::PutByte(uint16_t tag, uint8_t value) {
  PutBytes(tag, std::span<const uint8_t>(&value, 1));
}

void ElementListWriter::PutLe16(uint16_t tag, uint16_t value) {
  const std::array<uint8_t, 2> bytes = {static_cast<uint8_t>(value),
                                        static_cast<uint8_t>(value >> 8)};
  PutBytes(tag, bytes);
}

void ElementListWriter::PutBe32(uint16_t tag, uint32_t value) {
  const std::array<uint8_t, 4> bytes = {
      static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
      static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  PutBytes(tag, bytes);
}

void ElementListWriter::PutText(uint16_t tag, uint8_t length, std::string_view text) {
  // Zero-filled at the largest length a byte can state, so the padding is already there.
  std::array<uint8_t, 0xFF> value{};
  const std::string_view kept = CutText(text, length);
  std::copy(kept.begin(), kept.end(), value.begin());
  PutBytes(tag, std::span<const uint8_t>(value.data(), length));
}

std::optional<size_t> ElementListWriter::Finish() {
  if (failed_ || position_ + kTerminatorSize > buffer_.size()) return std::nullopt;
  const uint16_t terminator = devlink::kElementTerminator;
  // Taken before the terminator moves the position.
  const size_t length = position_;
  buffer_[position_] = static_cast<uint8_t>(terminator);
  buffer_[position_ + 1] = static_cast<uint8_t>(terminator >> 8);
  position_ += kTerminatorSize;
  return length;
}

std::string_view CutText(std::string_view text, size_t length) {
  if (text.size() <= length) return text;
  // Cutting "aé" (61 C3 A9) to 2 starts on A9, a continuation byte, steps back to C3 and keeps
  // "a".
  size_t end = length;
  while (end > 0 && IsContinuationByte(text[end])) --end;
  return text.substr(0, end);
}

}  // namespace config
