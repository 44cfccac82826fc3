// The value tables in which the KQ642 window differs from the KQ640 window:
// the device's role instead of its model, and the eleven-country list
// (China is not offered). Every other table is the KQ640 window's
// (config/kq640/value_tables.h). Pure: no widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "config/kq640/value_tables.h"

namespace config::kq642 {

// The role a KQ642 reports: 1 access point, 2 station. The window shows any
// role but the access point as a station, so that it always shows, and only
// shows, the settings of the device it was opened for.
inline constexpr int32_t kAccessPointRole = 1;
constexpr bool IsAccessPointRole(int32_t pattern) {
  return pattern == kAccessPointRole;
}
// The hidden wireless-mode list: item 0 access point, item 1 station,
// whatever the device stored.
constexpr int WirelessModeItemOfRole(int32_t pattern) {
  return IsAccessPointRole(pattern) ? 0 : 1;
}

// The country list (element 21): the item's language key, its code and the
// channels offered.
inline constexpr std::array<std::string_view, 11> kCountryKeys = {
    "CBX_COUNTRY_AFRICA", "CBX_COUNTRY_ASIA",      "CBX_COUNTRY_AUSTRALIA",    "CBX_COUNTRY_CANADA",
    "CBX_COUNTRY_EUROPE", "CBX_COUNTRY_FRANCE",    "CBX_COUNTRY_ISRAEL",       "CBX_COUNTRY_JAPAN",
    "CBX_COUNTRY_MEXICO", "CBX_COUNTRY_S_AMERICA", "CBX_COUNTRY_UNITED_STATES"};
// The KQ640 window's countries without China, in the same order.
inline constexpr std::array<kq640::CountryEntry, 11> kCountryTable =
    kq640::CountriesWithout(kq640::kCountryTable, kq640::kChinaCode);
inline constexpr int kUnitedStatesItem = 10;

// Read: a code not in the table (China's 156 included) shows the United States.
int CountryItem(uint32_t code);
// Write: no item (or one outside the table) writes the United States.
uint32_t CountryCode(int item);
// The channels offered for the item; any other item offers those of the
// United States.
kq640::CountryEntry CountryOfItem(int item);

// Channel (element 22): the item counts from the first channel of the
// country shown; a stored channel outside its range has no item (-1).
int ChannelItem(uint8_t channel, uint32_t countryCode);
uint8_t ChannelValue(int item, int countryItem);

}  // namespace config::kq642
