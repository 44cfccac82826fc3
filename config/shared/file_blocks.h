// The blocks in which a file moves between the program and a device file:
// 1024 bytes each, the last one shorter, in ascending order.
#pragma once

#include <cstdint>

namespace config {

inline constexpr uint32_t kFileBlockSize = 1024;

struct FileBlock {
  uint32_t offset = 0;
  uint16_t length = 0;
};

// size / 1024 rounded up.
uint32_t FileBlockCount(uint32_t size);
// Block `index` of a file of `size` bytes (index below FileBlockCount).
FileBlock FileBlockAt(uint32_t index, uint32_t size);
// done x 100 / size, truncated, for any size (0 for size 0).
int TransferPercent(uint64_t done, uint64_t size);

}  // namespace config
