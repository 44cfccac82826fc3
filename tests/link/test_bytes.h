// Small byte helpers shared by the link tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "link/codec/element_list.h"
#include "link/codec/mgmt_packet.h"

namespace devlink::testing {

using Bytes = std::vector<uint8_t>;

// "F6 00 0D" -> {0xF6, 0x00, 0x0D}
inline Bytes Hex(std::string_view text) {
  // Text is split at whitespace, so each byte needs its own token: "0A0B" would be read as one
  // number and cut to 0B. A token such as "zz" makes std::stoul throw.
  Bytes bytes;
  std::istringstream in{std::string(text)};
  std::string pair;
  while (in >> pair) bytes.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
  return bytes;
}

inline std::string ToHex(const uint8_t* data, size_t count) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    // The blank goes only between bytes, so {0x00, 0x66} gives "00 66" and a count of 0 gives an
    // empty string without touching data.
    if (i != 0) text += ' ';
    text += digits[data[i] >> 4];
    text += digits[data[i] & 15];
  }
  return text;
}

inline std::string ToHex(const Bytes& bytes) {
  return ToHex(bytes.data(), bytes.size());
}

inline MgmtElementRecord Record(uint16_t tag, std::string_view value = {}) {
  MgmtElementRecord record;
  record.tag = tag;
  // The length has one byte, so a value may be at most 255 bytes long and must also fit the
  // record's array.
  record.length = static_cast<uint8_t>(value.size());
  // A default string_view has a null data pointer, which must not reach memcpy.
  if (!value.empty()) std::memcpy(record.value.data(), value.data(), value.size());
  return record;
}

// An in-memory element list (host-order tags) written with PutElement.
class InMemoryList {
 public:
  InMemoryList& Add(uint16_t tag, std::string_view value) {
    const size_t at = bytes_.size();
    bytes_.resize(at + kElementHeaderSize + value.size());
    // The pointer is taken after the resize, because growing the vector can move its storage.
    PutElement(tag, static_cast<uint8_t>(value.size()), value.data(), bytes_.data() + at);
    return *this;
  }
  InMemoryList& Add(uint16_t tag, const Bytes& value) {
    return Add(tag, std::string_view(reinterpret_cast<const char*>(value.data()), value.size()));
  }
  // Appends the terminator; the length without it stays available.
  InMemoryList& End() {
    lengthWithoutTerminator_ = bytes_.size();
    uint16_t terminator = kElementTerminator;
    bytes_.resize(bytes_.size() + 2);
    // Copied as bytes because the end of the list may lie at an odd offset.
    std::memcpy(bytes_.data() + lengthWithoutTerminator_, &terminator, 2);
    return *this;
  }
  const Bytes& bytes() const { return bytes_; }
  // Stays 0 until End() has been called.
  size_t lengthWithoutTerminator() const { return lengthWithoutTerminator_; }

 private:
  Bytes bytes_;
  size_t lengthWithoutTerminator_ = 0;
};

// A wire-form element list (big-endian tags), as a device sends it.
class WireList {
 public:
  WireList& Add(uint16_t tag, std::string_view value) {
    // Tag 102 with the single value byte 55 becomes 00 66 01 37: high byte, low byte, length,
    // value.
    bytes_.push_back(static_cast<uint8_t>(tag >> 8));
    bytes_.push_back(static_cast<uint8_t>(tag));
    bytes_.push_back(static_cast<uint8_t>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
  }
  WireList& Add(uint16_t tag, const Bytes& value) {
    return Add(tag, std::string_view(reinterpret_cast<const char*>(value.data()), value.size()));
  }
  WireList& End() {
    bytes_.push_back(0xFF);
    bytes_.push_back(0xFF);
    return *this;
  }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

}  // namespace devlink::testing
