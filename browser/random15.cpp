/*
 * Makes 15-bit pseudo-random values with a linear congruential step and joins two of them into a
 * source id.
 */
#include "browser/random15.h"

namespace browser {

int Random15::Next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7FFF);
}

uint32_t NextSourceId() {
  static Random15 generator;
  const uint32_t high = static_cast<uint32_t>(generator.Next());
  const uint32_t low = static_cast<uint32_t>(generator.Next());
  // The first two values are 41 and 18467, which makes the first id 2705443.
  return (high << 16) + low;
}

}  // namespace browser
