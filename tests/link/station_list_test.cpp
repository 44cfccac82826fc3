/*
 * Checks how FetchStationList turns a command reply into the global StationTable. The tests put a
 * recognisable entry in the table, script the device's answer through onCommand, run the fetch,
 * and then read the table. A usable reply replaces the whole table, while a refused, empty,
 * oversized or absent one must leave the marker entry as it was.
 */
#include "link/device/station_list.h"

#include <gtest/gtest.h>

#include "link/device/device_commands.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "tests/link/device_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;

class StationListTest : public DeviceTest {
 protected:
  void Reply(uint16_t status, Bytes data) {
    // The lambda keeps its own copies of status and data, so it goes on giving this answer to
    // every command until onCommand is set again.
    onCommand = [status, data](const SentPacket& request) {
      return std::vector<Bytes>{CommandAnswer(request, status, data)};
    };
  }
  // A table that a failed fetch must leave alone.
  void FillTable() {
    StationTable.count = 1;
    StationTable.entries[0].mac = {9, 9, 9, 9, 9, 9};
  }
  bool TableUntouched() const {
    return StationTable.count == 1 && StationTable.entries[0].mac == Mac{9, 9, 9, 9, 9, 9};
  }
};

TEST_F(StationListTest, TwoStationsWithTheirFlags) {
  FillTable();
  // The count comes first, then 10 bytes per station: six of MAC and four more. Of those four, the
  // second gives connected and the last two give is11b and wds. Any nonzero flag is stored as 1,
  // as 07 and FF show.
  Reply(0, Hex("00 02"
               " 00 0A 0B 0C 0D 01 EE 01 00 00"     // connected, 802.11g
               " 00 0A 0B 0C 0D 02 EE 00 07 FF"));  // 802.11b, a WDS link
  EXPECT_TRUE(FetchStationList(kCommandStationList, 5000));
  EXPECT_EQ(CommandsSent(), std::vector<Bytes>{Hex("10 05")});
  ASSERT_EQ(StationTable.count, 2);
  const StationEntry& first = StationTable.entries[0];
  EXPECT_EQ(first.mac, (Mac{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x01}));
  EXPECT_EQ(first.connected, 1);
  EXPECT_EQ(first.is11b, 0);
  EXPECT_EQ(first.wds, 0);
  const StationEntry& second = StationTable.entries[1];
  EXPECT_EQ(second.mac, (Mac{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x02}));
  EXPECT_EQ(second.connected, 0);
  EXPECT_EQ(second.is11b, 1);
  EXPECT_EQ(second.wds, 1);
  // The 5000 given to the fetch must not remain as the reply timeout of later requests.
  EXPECT_EQ(GetReplyTimeout(), 3000);
}

TEST_F(StationListTest, NoMoreEntriesAreReadThanTheReplyHolds) {
  FillTable();
  // The count claims 5 stations, but 13 bytes follow it: one whole entry of 10 and 3 bytes of a
  // second, which is ignored.
  Reply(0, Hex("00 05 00 0A 0B 0C 0D 01 00 01 00 00 00 0A 0B"));
  EXPECT_TRUE(FetchStationList(kCommandStationList, 5000));
  EXPECT_EQ(StationTable.count, 1);
  EXPECT_EQ(StationTable.entries[1].mac, Mac{});  // the rest of the table is cleared

  Reply(0, Hex("00"));  // not even a count
  EXPECT_TRUE(FetchStationList(kCommandStationList, 5000));
  EXPECT_EQ(StationTable.count, 0);
}

struct RefusedCase {
  const char* name;
  uint16_t status;
  Bytes data;
};

TEST_F(StationListTest, ARefusalAReplyWithoutDataOrTooLongAReplyLeavesTheTable) {
  Bytes tooLong = Hex("00 02");
  // The count of 2 is covered by the data, so the length alone is the ground for the refusal.
  tooLong.resize(1024, 0x11);
  const RefusedCase cases[] = {
      {"status 5", 5, Hex("00 01 00 0A 0B 0C 0D 01 00 01 00 00")},
      {"no data", 0, {}},
      {"1024 bytes", 0, tooLong},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    FillTable();
    Reply(c.status, c.data);
    EXPECT_FALSE(FetchStationList(kCommandStationList, 5000));
    EXPECT_TRUE(TableUntouched());
  }
  onCommand = nullptr;  // silent
  EXPECT_FALSE(FetchStationList(kCommandStationList, 5000));
  EXPECT_TRUE(TableUntouched());
}

}  // namespace
}  // namespace devlink
