// The blocks of a device-file transfer and its percentages.
#include "config/shared/file_blocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace config {
namespace {

// Walks the blocks as a transfer does and checks on the way that each starts at a multiple of
// 1024. Size 0 has no blocks, so the list stays empty.
std::vector<int> Lengths(uint32_t size) {
  std::vector<int> lengths;
  for (uint32_t i = 0; i < FileBlockCount(size); ++i) {
    const FileBlock block = FileBlockAt(i, size);
    EXPECT_EQ(block.offset, i * 1024) << size;
    lengths.push_back(block.length);
  }
  return lengths;
}

TEST(FileBlocksTest, BlocksOfTheLastOneShorter) {
  EXPECT_EQ(Lengths(0), std::vector<int>{});
  EXPECT_EQ(Lengths(1), std::vector<int>{1});
  EXPECT_EQ(Lengths(1024), std::vector<int>{1024});
  EXPECT_EQ(Lengths(2048), (std::vector<int>{1024, 1024}));
  EXPECT_EQ(Lengths(2049), (std::vector<int>{1024, 1024, 1}));
  EXPECT_EQ(Lengths(3000), (std::vector<int>{1024, 1024, 952}));
  // 4294967295 / 1024 rounded up is 4194304. Adding 1023 before the division would wrap in 32
  // bits. The last block is one byte short, 1023.
  EXPECT_EQ(FileBlockCount(0xFFFFFFFFu), 4194304u);
  EXPECT_EQ(FileBlockAt(4194303u, 0xFFFFFFFFu).length, 1023);
}

TEST(FileBlocksTest, PercentTruncatesAndDoesNotOverflow) {
  EXPECT_EQ(TransferPercent(1, 1), 100);
  // 1024 x 100 / 3000 is 34.13, cut to 34.
  EXPECT_EQ(TransferPercent(1024, 3000), 34);
  // 99.97 is cut to 99, so 100 is kept for a finished transfer.
  EXPECT_EQ(TransferPercent(2999, 3000), 99);
  // An empty file must not divide by zero.
  EXPECT_EQ(TransferPercent(0, 0), 0);
  // (offset + length) x 100 beyond 32 bits.
  EXPECT_EQ(TransferPercent(50'000'000, 100'000'000), 50);
  EXPECT_EQ(TransferPercent(0xFFFFFFFFull, 0xFFFFFFFFull), 100);
}

}  // namespace
}  // namespace config
