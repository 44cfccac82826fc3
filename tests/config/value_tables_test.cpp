// The value tables between stored settings and list items, both ways.
#include "config/kq640/value_tables.h"

#include <gtest/gtest.h>

#include <optional>

namespace config::kq640 {
namespace {

// Pins the conversions between stored settings and list items, mostly in both directions. Reading
// turns a stored value into an item and answers -1, a fallback item or nullopt for a value the
// list lacks; writing turns an item back, with a default where no item is selected. Channels also
// depend on the country, and authentication on the security and the wireless mode. ReadCase pairs
// a stored value with its item; tables with more inputs declare their own Case.
struct ReadCase {
  int stored;
  int item;
};

TEST(ValueTablesTest, WirelessModeByModel) {
  EXPECT_TRUE(IsAccessPointModel("KQ640+"));
  EXPECT_TRUE(IsAccessPointModel("KQ640S+"));
  // The match is case-sensitive, and a name that is not recognised, even an empty one, counts as a
  // station.
  for (const char* station : {"KQ640", "KQ640S", "kq640+", ""}) {
    EXPECT_FALSE(IsAccessPointModel(station)) << station;
  }
  // Naming the type on the first element is enough; the braced elements after it are converted to
  // it.
  for (const ReadCase c : {ReadCase{1, 0}, {2, 1}, {3, -1}, {0, -1}}) {
    EXPECT_EQ(WirelessModeItem(c.stored, true), c.item) << c.stored;
    // A station-only model always shows the station.
    EXPECT_EQ(WirelessModeItem(c.stored, false), 1) << c.stored;
  }
  EXPECT_EQ(WirelessModeValue(0), 1);
  EXPECT_EQ(WirelessModeValue(1), 2);
}

TEST(ValueTablesTest, NetworkTypeBgModeSecurityAndAccessControl) {
  for (const ReadCase c : {ReadCase{1, 0}, {2, 1}, {0, -1}, {3, -1}}) {
    EXPECT_EQ(NetworkTypeItem(c.stored), c.item) << c.stored;
  }
  EXPECT_EQ(NetworkTypeValue(1), 2);
  // Both lists use the stored value itself as the item, so one table serves them.
  for (const ReadCase c : {ReadCase{0, 0}, {1, 1}, {2, 2}, {3, -1}}) {
    EXPECT_EQ(BgModeItem(c.stored), c.item) << c.stored;
    EXPECT_EQ(AccessControlItem(c.stored), c.item) << c.stored;
  }
  // The stored value is one above its item, so 0 means no selection here and not the first item.
  for (const ReadCase c : {ReadCase{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, -1}, {5, -1}}) {
    EXPECT_EQ(SecurityItem(c.stored), c.item) << c.stored;
  }
  for (int item = 0; item < 4; ++item) EXPECT_EQ(SecurityValue(item), item + 1);
}

TEST(ValueTablesTest, RateTableBothWays) {
  struct Case {
    uint32_t code;
    int item;
  };
  // Item 0 is automatic, so codes 0 to 3 sit one item higher. Code 4 has no item, which closes the
  // gap: from 5 on, code and item are equal.
  const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4},   {5, 5},   {6, 6},
                        {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(RateItem(c.code), c.item) << c.code;
    EXPECT_EQ(RateCode(c.item), c.code) << c.item;
  }
  // Automatic: written as 255; read for 255, 4 and every code without an item.
  for (uint32_t code : {255u, 4u, 13u, 0xFFFFFFFFu}) EXPECT_EQ(RateItem(code), 0) << code;
  for (int item : {0, -1, 13}) EXPECT_EQ(RateCode(item), 255u) << item;
  EXPECT_EQ(kBOnlyRateCount, 5);
}

TEST(ValueTablesTest, CountryTableWithChannelRanges) {
  struct Case {
    uint32_t code;
    int item;
    int first;
    int last;
  };
  // The items are not sorted by code (156 is followed by 8), so both directions need a lookup.
  const Case cases[] = {{12, 0, 1, 13},  {51, 1, 1, 13},   {36, 2, 1, 13},   {124, 3, 1, 11},
                        {156, 4, 1, 13}, {8, 5, 1, 13},    {250, 6, 10, 13}, {376, 7, 5, 7},
                        {392, 8, 1, 13}, {484, 9, 11, 11}, {32, 10, 1, 13},  {840, 11, 1, 11}};
  for (const Case& c : cases) {
    EXPECT_EQ(CountryItem(c.code), c.item) << c.code;
    EXPECT_EQ(CountryCode(c.item), c.code) << c.item;
    EXPECT_EQ(CountryOfItem(c.item).firstChannel, c.first) << c.code;
    EXPECT_EQ(CountryOfItem(c.item).lastChannel, c.last) << c.code;
  }
  // Unknown codes show the United States; no item writes it.
  for (uint32_t code : {0u, 1u, 841u}) EXPECT_EQ(CountryItem(code), 11) << code;
  // -1 is no selection and 12 is one past the last item; both fall back to 840.
  EXPECT_EQ(CountryCode(-1), 840u);
  EXPECT_EQ(CountryCode(12), 840u);
  EXPECT_EQ(CountryOfItem(-1).lastChannel, 11);
}

TEST(ValueTablesTest, ChannelCountsFromTheCountrysFirstChannel) {
  struct Case {
    uint8_t channel;
    uint32_t country;
    int item;
  };
  // The item is the channel minus the country's first: 13 in country 250 is 13 - 10 = 3. A channel
  // outside the range gives -1 and is not moved to the nearest one.
  const Case cases[] = {
      {1, 840, 0},   {11, 840, 10}, {12, 840, -1},  // the United States offer 1 to 11
      {12, 124, -1},                                // so does Canada
      {10, 250, 0},  {13, 250, 3},  {9, 250, -1},   // France 10 to 13
      {5, 376, 0},   {7, 376, 2},   {8, 376, -1},   // Israel 5 to 7
      {11, 484, 0},  {10, 484, -1},                 // Mexico 11 only
      {13, 392, 12}, {14, 392, -1}, {0, 392, -1},   // Japan 1 to 13, never 14
      {6, 0, 5},                                    // an unknown country counts as the US
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChannelItem(c.channel, c.country), c.item) << int(c.channel) << " " << c.country;
  }
  // The second argument is the country's item, not its code as in ChannelItem. Item 6 is country
  // 250, so item 0 there is channel 10; -1 counts as the United States, so item 2 is channel 3.
  EXPECT_EQ(ChannelValue(0, 6), 10);
  EXPECT_EQ(ChannelValue(1, 7), 6);
  EXPECT_EQ(ChannelValue(0, 9), 11);
  EXPECT_EQ(ChannelValue(5, 11), 6);
  EXPECT_EQ(ChannelValue(2, -1), 3);
}

TEST(ValueTablesTest, AuthenticationFollowsTheListOfTheWirelessMode) {
  struct Case {
    uint8_t stored;
    uint8_t security;
    int mode;
    int item;
  };
  // The item is the stored value minus 1 on an access point and minus 2 on a station, raised to 0
  // when it falls below. Stored 3 is thus item 2 or item 1.
  const Case cases[] = {
      {1, 2, 0, 0},  {2, 2, 0, 1}, {3, 2, 0, 2},  // access point: Auto, Open, Shared
      {2, 2, 1, 0},  {3, 2, 1, 1},                // station: Open, Shared
      {1, 2, 1, 0},                               // Auto on a station shows Open System
      {3, 1, 0, 0},  {3, 1, 1, 0},                // security disabled: item 0
      {4, 2, 0, -1}, {0, 3, 0, 0},                // past the list / below it
      {3, 2, -1, 1},                              // no wireless mode: the station's list
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AuthenticationItem(c.stored, c.security, c.mode), c.item)
        << int(c.stored) << " " << int(c.security) << " " << c.mode;
  }
  EXPECT_EQ(AuthenticationValue(0, 0), 1);
  EXPECT_EQ(AuthenticationValue(2, 0), 3);
  EXPECT_EQ(AuthenticationValue(0, 1), 2);
  EXPECT_EQ(AuthenticationValue(1, 1), 3);
  // Without a wireless mode the list shown is the station's.
  EXPECT_EQ(AuthenticationValue(0, -1), 2);
}

TEST(ValueTablesTest, KeyFormatDefaultKeyWdsDhcpAndPreamble) {
  // Odd values give item 0 and even ones item 1, so 3 reads like 1 and 2 like 0.
  for (const ReadCase c : {ReadCase{1, 0}, {0, 1}, {3, 0}, {2, 1}}) {
    EXPECT_EQ(KeyFormatItem(static_cast<uint32_t>(c.stored)), c.item) << c.stored;
  }
  EXPECT_EQ(KeyFormatItem(0xFFFFFFFFu), 0);
  EXPECT_EQ(KeyFormatValue(0), 1u);
  EXPECT_EQ(KeyFormatValue(1), 0u);

  for (const ReadCase c : {ReadCase{0, 0}, {3, 3}, {4, -1}}) {
    EXPECT_EQ(DefaultKeyItem(c.stored), c.item) << c.stored;
  }

  // Stored 1 and 2 trade places in the list, and unknown values show item 0, not -1.
  for (const ReadCase c : {ReadCase{0, 0}, {2, 1}, {1, 2}, {3, 0}, {255, 0}}) {
    EXPECT_EQ(WdsModeItem(c.stored), c.item) << c.stored;
  }
  for (const ReadCase c : {ReadCase{0, 0}, {2, 1}, {1, 2}}) {
    EXPECT_EQ(WdsModeValue(c.item), c.stored) << c.item;
  }
  EXPECT_EQ(WdsModeValue(-1), 0);

  EXPECT_EQ(DhcpItem(1), std::optional<int>(0));
  EXPECT_EQ(DhcpItem(0), std::optional<int>(1));
  // An unknown value gives no item at all, which a caller can tell from -1.
  EXPECT_EQ(DhcpItem(2), std::nullopt);
  EXPECT_EQ(DhcpValue(0), 1);
  EXPECT_EQ(DhcpValue(1), 0);
  // With nothing selected 255 is written, which is neither on nor off.
  EXPECT_EQ(DhcpValue(-1), 255);

  for (const ReadCase c : {ReadCase{0, 0}, {1, 1}, {2, 2}, {3, 0}}) {
    EXPECT_EQ(PreambleItem(c.stored), c.item) << c.stored;
  }
}

}  // namespace
}  // namespace config::kq640
