// The station list's rows.
#include "config/shared/station_rows.h"

#include <gtest/gtest.h>

namespace config {
namespace {

// Fills station table records by hand and checks the rows BuildStationRows makes of them: numbers
// from 1, dashed upper-case addresses, the link and type words, and a row count bounded by the
// table.
TEST(StationRowsTest, LinkAndTypeWithWdsOverridingBoth) {
  devlink::StationTableRecord table;
  table.count = 4;
  table.entries[0] = {{0x02, 0x4B, 0x51, 0x0A, 0xBC, 0x01}, 1, 0, 0};
  table.entries[1] = {{0, 0, 0, 0, 0, 2}, 0, 1, 0};
  // The last value is the WDS flag. Entries 2 and 3 swap the two values before it, so neither may
  // show through.
  table.entries[2] = {{0, 0, 0, 0, 0, 3}, 0, 1, 1};
  table.entries[3] = {{0, 0, 0, 0, 0, 4}, 1, 0, 1};
  const std::vector<StationRow> rows = BuildStationRows(table);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].number, "1");
  EXPECT_EQ(rows[0].mac, "02-4B-51-0A-BC-01");
  EXPECT_EQ(rows[0].link, "Connect");
  EXPECT_EQ(rows[0].type, "11g");
  EXPECT_EQ(rows[1].link, "Disconnect");
  EXPECT_EQ(rows[1].type, "11b");
  for (int i : {2, 3}) {
    EXPECT_EQ(rows[i].link, "wds Connect") << i;
    EXPECT_EQ(rows[i].type, "-----") << i;
  }
  EXPECT_EQ(rows[3].number, "4");
}

TEST(StationRowsTest, CountZeroAndCountAboveTheTable) {
  devlink::StationTableRecord table;
  EXPECT_TRUE(BuildStationRows(table).empty());
  // A record may claim more than it holds: 200 must come out as 128 rows.
  table.count = 200;
  EXPECT_EQ(BuildStationRows(table).size(), 128u);
}

}  // namespace
}  // namespace config
