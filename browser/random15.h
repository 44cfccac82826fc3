// The program's own pseudo-random generator: 15-bit values (0..32767) from a
// fixed start, so that every run makes the same sequence of source ids.
#pragma once

#include <cstdint>

namespace browser {

class Random15 {
 public:
  // The next value, 0 to 32767.
  int Next();

 private:
  uint32_t state_ = 1;
};

// The source id of the next discovery: (r1 << 16) + r2 from the program's
// generator, which is never seeded.
uint32_t NextSourceId();

}  // namespace browser
