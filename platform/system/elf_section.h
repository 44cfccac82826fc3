// Reads one named section out of an ELF file, such as the running program's own file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of the section called `name`, or nullopt when the file cannot be read, is not an
// ELF file of this machine's class and byte order, or has no such section with contents.
// Sections larger than `maxSize` count as absent.
std::optional<std::vector<uint8_t>> ReadElfSection(const std::string& path, std::string_view name,
                                                   size_t maxSize = 64 * 1024);

}  // namespace platform
