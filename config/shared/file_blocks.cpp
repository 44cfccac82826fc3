/*
 * Splits a file size into blocks for a transfer and turns the bytes done into a percentage.
 */
#include "config/shared/file_blocks.h"

#include <algorithm>

namespace config {

uint32_t FileBlockCount(uint32_t size) {
  return size / kFileBlockSize + (size % kFileBlockSize != 0 ? 1 : 0);
}

FileBlock FileBlockAt(uint32_t index, uint32_t size) {
  FileBlock block;
  block.offset = index * kFileBlockSize;
  // Index 2 of 2500 bytes: offset 2048, length min(1024, 452) = 452.
  block.length = static_cast<uint16_t>(std::min(kFileBlockSize, size - block.offset));
  return block;
}

int TransferPercent(uint64_t done, uint64_t size) {
  if (size == 0) return 0;
  return static_cast<int>(std::min<uint64_t>(done, size) * 100 / size);
}

}  // namespace config
