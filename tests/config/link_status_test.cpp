// The link status of a station: quality in percent and the state shown.
#include "config/shared/link_status.h"

#include <gtest/gtest.h>

namespace config {
namespace {

TEST(LinkStatusTest, QualityInPercentLimitedToEighty) {
  struct Case {
    uint8_t quality;
    int percent;
  };
  // The percentage is quality x 100 / 80, cut to a whole number: 79 gives 98.75 and so 98. From 80
  // upward it stays at 100.
  for (const Case c : {Case{0, 0}, {40, 50}, {79, 98}, {80, 100}, {81, 100}, {255, 100}}) {
    EXPECT_EQ(LinkQualityPercent(c.quality), c.percent) << int(c.quality);
  }
}

TEST(LinkStatusTest, StationStateByNetworkType) {
  struct Case {
    uint8_t state;
    uint8_t networkType;
    uint8_t shown;
  };
  // Type 1 shows state 1 as 1 and the other states as 3. Type 2 also shows state 4 as 1, so state
  // 4 is the one that depends on the type.
  const Case cases[] = {{1, 1, 1}, {2, 1, 3}, {3, 1, 3}, {4, 1, 3}, {0, 1, 3},
                        {4, 2, 1}, {2, 2, 3}, {1, 2, 1}, {9, 2, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShownStationState(c.state, c.networkType), c.shown)
        << int(c.state) << "/" << int(c.networkType);
  }
}

}  // namespace
}  // namespace config
