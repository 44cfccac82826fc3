// The set list of a join.
#include "config/shared/join_request.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace config {
namespace {

TEST(JoinRequestTest, EssidElementPaddedToThirtyFourThenTheTerminator) {
  const JoinSetList list = BuildJoinSetList("office");
  const uint16_t tag = 20;  // held in host order
  // The tag is compared as bytes with a host integer, so the check holds on either byte order.
  EXPECT_EQ(0, std::memcmp(list.data(), &tag, 2));
  EXPECT_EQ(list[2], 34);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&list[3])), "office");
  // The 34 bytes of the element fill 3 to 36. The name takes 3 to 8, which leaves zeros from 9 up
  // to the terminator at 37.
  for (size_t i = 3 + 6; i < kJoinListLength; ++i) EXPECT_EQ(list[i], 0) << i;
  EXPECT_EQ(list[37], 0xFF);
  EXPECT_EQ(list[38], 0xFF);
}

TEST(JoinRequestTest, ThirtyTwoCharactersSentWholeWithTwoZeroBytes) {
  const std::string essid(32, 'E');
  // 38 characters go in and 32 are kept, at 3 to 34.
  const JoinSetList list = BuildJoinSetList(essid + "beyond");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&list[3]), 32), essid);
  EXPECT_EQ(list[35], 0);
  EXPECT_EQ(list[36], 0);
}

}  // namespace
}  // namespace config
