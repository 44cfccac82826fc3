// The version block of a program file. The build stores it in the section ".velmora_version"
// of the executable (velmora_attach_version_block in shell/VersionBlock.cmake): a format tag,
// then pairs of NUL-terminated texts, a query path such as
// "\StringFileInfo\040904E4\ProductVersion" and its value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

inline constexpr std::string_view kVersionSectionName = ".velmora_version";
inline constexpr std::string_view kVersionBlockTag = "velmora-version-block-1";

class VersionInfo {
 public:
  // GetFileVersionInfo: the block of the file at `path`; nullopt when it has none.
  static std::optional<VersionInfo> ReadFromFile(const std::string& path);

  // The block held in `bytes` (the section's contents); nullopt when they are not one.
  static std::optional<VersionInfo> FromBytes(std::span<const uint8_t> bytes);

  // VerQueryValue: the value stored under the query path; nullopt when there is none.
  std::optional<std::string> Query(std::string_view path) const;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};

// The path under which the running program's own file can be read.
std::string OwnProgramPath();

}  // namespace platform
