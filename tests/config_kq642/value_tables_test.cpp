// The tables in which the KQ642 window differs from the KQ640 window: the
// role instead of the model, and the eleven countries without China, read
// and written, with their channel ranges.
#include "config/kq642/value_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/combo_texts.h"

namespace kq642test {
namespace {

using namespace config::kq642;

// Role 1 alone counts as an access point and shows mode item 0. The other values tried, including
// 0, 3, 7 and the negative -1, fall through to item 1, so an unexpected stored role shows as a
// station and not as an empty selection.
TEST(Kq642ValueTablesTest, TheRoleDecidesTheWirelessMode) {
  EXPECT_TRUE(IsAccessPointRole(1));
  EXPECT_EQ(WirelessModeItemOfRole(1), 0);
  for (int32_t other : {2, 0, 3, 7, -1}) {
    EXPECT_FALSE(IsAccessPointRole(other)) << other;
    EXPECT_EQ(WirelessModeItemOfRole(other), 1) << other << " shows as a station";
  }
}

TEST(Kq642ValueTablesTest, StoredCountryCodesShowTheirItems) {
  struct Case {
    uint32_t code;
    int item;
  };
  // The first ten codes pair with items 0 to 9 and 840 with item 10. The last four, 156, 0, 4 and
  // 9999, have no item of their own and must also give 10, so the lookup never reports "not found"
  // for them.
  const Case cases[] = {{12, 0},   {51, 1},   {36, 2},  {124, 3}, {8, 4},
                        {250, 5},  {376, 6},  {392, 7}, {484, 8}, {32, 9},
                        {840, 10}, {156, 10}, {0, 10},  {4, 10},  {9999, 10}};
  for (const Case& c : cases) EXPECT_EQ(CountryItem(c.code), c.item) << c.code;
}

TEST(Kq642ValueTablesTest, ItemsWriteTheirCodesAndNoItemWritesTheUnitedStates) {
  // The position in this array is the item index, so a country inserted in the middle of the table
  // shifts the codes of those behind it.
  const uint32_t codes[] = {12, 51, 36, 124, 8, 250, 376, 392, 484, 32, 840};
  for (int item = 0; item < 11; ++item) {
    EXPECT_EQ(CountryCode(item), codes[item]) << item;
    EXPECT_EQ(CountryItem(CountryCode(item)), item) << "both ways agree for " << item;
  }
  // An index off either end writes 840 and does not read outside the table. That covers -1, the
  // index of a combo box with nothing selected.
  EXPECT_EQ(CountryCode(-1), 840u);
  EXPECT_EQ(CountryCode(11), 840u) << "the KQ640 window's United States item is past the end";
}

TEST(Kq642ValueTablesTest, EachCountryOffersItsChannels) {
  struct Case {
    int item;
    int first;
    int last;
  };
  // Both ends of a range are inclusive, so item 8 with 11 to 11 offers one channel. Items 11 and
  // -1 lie outside the table and get the range of item 10.
  const Case cases[] = {{0, 1, 13},  {1, 1, 13},  {2, 1, 13}, {3, 1, 11},  {4, 1, 13},
                        {5, 10, 13}, {6, 5, 7},   {7, 1, 13}, {8, 11, 11}, {9, 1, 13},
                        {10, 1, 11}, {11, 1, 11}, {-1, 1, 11}};
  for (const Case& c : cases) {
    EXPECT_EQ(CountryOfItem(c.item).firstChannel, c.first) << c.item;
    EXPECT_EQ(CountryOfItem(c.item).lastChannel, c.last) << c.item;
  }
}

TEST(Kq642ValueTablesTest, StoredChannelsCountFromTheShownCountrysFirstChannel) {
  struct Case {
    uint8_t channel;
    uint32_t country;
    int item;
  };
  // The item is the channel minus the country's first channel: channel 6 in country 376 gives 6 -
  // 5 = 1, and channel 13 in country 8 gives 13 - 1 = 12. A channel outside the range gives -1, on
  // either side of it.
  const Case cases[] = {
      {6, 376, 1},   // Israel offers 5 to 7
      {10, 250, 0},  // France starts at 10
      {11, 484, 0},  // Mexico offers 11 only
      {13, 8, 12},   // Europe offers 1 to 13
      {1, 840, 0},
      {12, 124, -1},  // Canada ends at 11
      {4, 376, -1},   // below Israel's range
      {0, 840, -1},
      // China is shown as the United States, whose list ends at 11.
      {12, 156, -1},
      {11, 156, 10},
  };
  for (const Case& c : cases) {
    // The channel is a uint8_t, which a stream would print as a character, hence the cast in the
    // message.
    EXPECT_EQ(ChannelItem(c.channel, c.country), c.item) << int(c.channel) << " in " << c.country;
  }
}

// The reverse of ChannelItem, but it takes the country's item and not its code: item 1 under
// country item 6 gives 5 + 1 = 6.
TEST(Kq642ValueTablesTest, ChannelsWrittenFromTheFirstChannelOfTheSelectedCountry) {
  EXPECT_EQ(ChannelValue(0, 5), 10) << "France";
  EXPECT_EQ(ChannelValue(1, 6), 6) << "Israel";
  EXPECT_EQ(ChannelValue(0, 8), 11) << "Mexico";
  EXPECT_EQ(ChannelValue(5, 4), 6) << "Europe";
  EXPECT_EQ(ChannelValue(0, 10), 1);
  EXPECT_EQ(ChannelValue(2, -1), 3) << "no country item counts from 1";
}

TEST(Kq642ValueTablesTest, TheCountryKeysAreThoseOfTheComboTextsWithoutChina) {
  // Equal sizes matter because keys and table rows are matched by item index. The loop below only
  // proves that each key exists in the shared list, not that it stands at the right index; of the
  // positions, only the United States one is checked.
  ASSERT_EQ(kCountryKeys.size(), kCountryTable.size());
  for (std::string_view key : kCountryKeys) {
    EXPECT_NE(std::find(shell::kCountryKeys.begin(), shell::kCountryKeys.end(), key),
              shell::kCountryKeys.end())
        << key;
  }
  EXPECT_EQ(std::find(kCountryKeys.begin(), kCountryKeys.end(), "CBX_COUNTRY_CHINA"),
            kCountryKeys.end());
  EXPECT_EQ(kCountryKeys[kUnitedStatesItem], "CBX_COUNTRY_UNITED_STATES");
}

}  // namespace
}  // namespace kq642test
