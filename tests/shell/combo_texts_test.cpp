/*
 * Checks that MakeComboTexts puts each language text at the position of its key. The helpers build
 * a language file from the program's own key arrays, where each text repeats its key, and can
 * leave one key out. A shifted or swapped entry therefore shows in the text itself.
 */
#include "shell/combo_texts.h"

#include <gtest/gtest.h>

#include <span>

#include "tests/shell/test_support.h"

namespace shell {
namespace {

std::vector<std::string_view> AllKeys() {
  std::vector<std::string_view> keys;
  using Group = std::span<const std::string_view>;
  // The arrays differ in length, so each is wrapped in a span to fit one list.
  for (Group group : {Group(kWirelessModeKeys), Group(kNetworkTypeKeys), Group(kChannelKeys),
                      Group(kBgModeKeys), Group(kTransmitRateKeys), Group(kCountryKeys),
                      Group(kSecurityModeKeys), Group(kAuthenticationTypeKeys)}) {
    keys.insert(keys.end(), group.begin(), group.end());
  }
  return keys;
}

// A language file that gives every key the text "<key> text", leaving out `missing`.
LanguageTable TableWithAllKeysBut(std::string_view missing) {
  std::string file;
  for (std::string_view key : AllKeys()) {
    if (key != missing) file += std::string(key) + " \"" + std::string(key) + " text\"\n";
  }
  return testing::TableFrom(file);
}

TEST(ComboTextsTest, TakeEachTextAtItsPositionWhenTheFileDefinesAllFiftyFourKeys) {
  ASSERT_EQ(AllKeys().size(), 54u);
  // No key is empty, so nothing is left out here.
  const ComboTextTable texts = MakeComboTexts(TableWithAllKeysBut(""));
  EXPECT_EQ(texts.wirelessModes[2], "CBX_WM_WDS text");
  EXPECT_EQ(texts.networkTypes[1], "CBX_NT_ADHOC text");
  EXPECT_EQ(texts.channels[0], "CBX_CHANNEL_01 text");
  EXPECT_EQ(texts.channels[13], "CBX_CHANNEL_14 text");
  EXPECT_EQ(texts.bgModes[1], "CBX_MODE_B_ONLY text");
  EXPECT_EQ(texts.transmitRates[0], "CBX_TXRATE_AUTO text");
  EXPECT_EQ(texts.transmitRates[3], "CBX_RATE_5_5M text");
  EXPECT_EQ(texts.transmitRates[5], "CBX_RATE_6M text");
  EXPECT_EQ(texts.countries[11], "CBX_COUNTRY_UNITED_STATES text");
  EXPECT_EQ(texts.securityModes[3], "CBX_WEPMODE_WPA_PSK text");
  EXPECT_EQ(texts.authenticationTypes[0], "CBX_AT_AUTO text");
}

TEST(ComboTextsTest, AMissingKeyLeavesAnEmptyEntryInItsPlace) {
  const ComboTextTable texts = MakeComboTexts(TableWithAllKeysBut("CBX_CHANNEL_14"));
  EXPECT_EQ(texts.channels.size(), 14u);
  EXPECT_EQ(texts.channels[13], "");
  // The neighbour is checked too: the entries around a missing key must not move up to fill its
  // place.
  EXPECT_EQ(texts.channels[12], "CBX_CHANNEL_13 text");
}

}  // namespace
}  // namespace shell
