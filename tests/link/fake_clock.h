// Virtual time for the link tests: nothing waits real time.
#pragma once

#include <cstdint>

namespace devlink::testing {

struct FakeClock {
  int64_t nowMs = 0;
};

}  // namespace devlink::testing
