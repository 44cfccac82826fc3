/*
 * Reads the version block out of a program file and answers look-ups in it. ReadFromFile fetches
 * the section's bytes and hands them to FromBytes, which walks them with a TextCursor: first the
 * tag, then pairs of path and value. A block is taken whole or not at all, so a caller never sees
 * half-read pairs.
 */
#include "platform/system/version_info.h"

#include <algorithm>

#include "platform/system/elf_section.h"

namespace platform {
namespace {

// Walks NUL-terminated texts; a text without its NUL is not taken.
class TextCursor {
 public:
  explicit TextCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }
  bool AtZero() const { return !AtEnd() && bytes_[position_] == 0; }

  std::optional<std::string> Next() {
    // The text is copied out, so results outlive the bytes; the cursor itself only views them.
    const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
    const auto zero = std::find(start, bytes_.end(), uint8_t{0});
    if (zero == bytes_.end()) return std::nullopt;
    // Steps over the NUL as well: after the 23 characters of the tag the position is 24, the first
    // path's start.
    position_ = static_cast<size_t>(zero - bytes_.begin()) + 1;
    return std::string(start, zero);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace

std::optional<VersionInfo> VersionInfo::ReadFromFile(const std::string& path) {
  const std::optional<std::vector<uint8_t>> section = ReadElfSection(path, kVersionSectionName);
  if (!section) return std::nullopt;
  return FromBytes(*section);
}

std::optional<VersionInfo> VersionInfo::FromBytes(std::span<const uint8_t> bytes) {
  TextCursor cursor(bytes);
  if (cursor.Next() != std::optional<std::string>(kVersionBlockTag)) return std::nullopt;

  VersionInfo info;
  // Pairs follow until the end; zero bytes where a query path would start are padding.
  while (!cursor.AtEnd() && !cursor.AtZero()) {
    std::optional<std::string> path = cursor.Next();
    std::optional<std::string> value = path ? cursor.Next() : std::nullopt;
    // A path without a value, or a text cut before its NUL, rejects the block.
    if (!value) return std::nullopt;
    info.values_.emplace_back(std::move(*path), std::move(*value));
  }
  return info;
}

std::optional<std::string> VersionInfo::Query(std::string_view path) const {
  // Paths are compared exactly, case included; of duplicates the first stored wins.
  for (const auto& [key, value] : values_) {
    if (key == path) return value;
  }
  return std::nullopt;
}

std::string OwnProgramPath() {
  return "/proc/self/exe";
}

}  // namespace platform
