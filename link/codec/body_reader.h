// A checked cursor over a received packet body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "link/codec/byte_order.h"

namespace devlink {

// Reads big-endian fields in body order. A read that would pass the end of
// the body yields 0 (or an empty span) and marks the reader failed, so a
// caller reads all its fixed fields and then tests ok() once.
class MgmtBodyReader {
 public:
  explicit MgmtBodyReader(std::span<const uint8_t> body) : body_(body) {}

  uint8_t U8() { return Fits(1) ? body_[position_++] : 0; }
  uint16_t U16() { return Fits(2) ? Advance(2, ReadBe16(body_.data() + position_)) : 0; }
  uint32_t U32() { return Fits(4) ? Advance(4, ReadBe32(body_.data() + position_)) : 0; }
  std::span<const uint8_t> Bytes(size_t count) {
    if (!Fits(count)) return {};
    std::span<const uint8_t> bytes = body_.subspan(position_, count);
    position_ += count;
    return bytes;
  }
  // The bytes not read yet.
  std::span<const uint8_t> Rest() const { return body_.subspan(ok_ ? position_ : body_.size()); }
  bool ok() const { return ok_; }

 private:
  bool Fits(size_t count) {
    if (ok_ && count <= body_.size() - position_) return true;
    ok_ = false;
    return false;
  }
  template <typename T>
  T Advance(size_t count, T value) {
    position_ += count;
    return value;
  }

  std::span<const uint8_t> body_;
  size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace devlink
