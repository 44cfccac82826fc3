// The bytes of a set request's element list as the tests of both windows
// write and read them: an element is its tag in host order, its length and
// its value; the list ends with the tag 0xFFFF.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace configtest {

using Bytes = std::vector<uint8_t>;

// One element with this tag and value.
Bytes Element(uint16_t tag, const Bytes& value);
// The text in a field of this length, NUL-padded (cut when longer).
Bytes Padded(std::string_view text, size_t length);
Bytes Zeros(size_t count);
Bytes Join(std::initializer_list<Bytes> parts);
// The tags of a list in order, up to the terminator.
std::vector<uint16_t> TagsOf(const Bytes& list);
bool HasTag(const Bytes& list, uint16_t tag);
// The value of the element with the tag; nothing when the list lacks it.
std::optional<Bytes> ValueOf(const Bytes& list, uint16_t tag);

// The list the window builds from its controls, without its terminator; the
// terminator is checked here.
template <class W>
Bytes BuildSettingsList(W& window) {
  std::array<uint8_t, 1024> buffer{};
  const std::optional<size_t> length = window.BuildSettingsList(buffer);
  EXPECT_TRUE(length.has_value());
  if (!length) return {};
  EXPECT_EQ(buffer[*length], 0xFF);
  EXPECT_EQ(buffer[*length + 1], 0xFF);
  return Bytes(buffer.begin(), buffer.begin() + static_cast<long>(*length));
}

}  // namespace configtest
