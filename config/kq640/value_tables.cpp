/*
 * Converts between device codes and list positions with functions that keep no state. Many readers
 * go through ItemFrom, where a value without an item becomes -1, and several writers simply add
 * the first value back, so they rely on being given an item the list really has. Country and
 * channel lookups share one CountryList, since a channel's position has a meaning only together
 * with its country.
 */
#include "config/kq640/value_tables.h"

#include <algorithm>

namespace config::kq640 {
namespace {

// The item of a value that counts up from `first`, or -1 past `count` items.
int ItemFrom(int value, int first, int count) {
  // With first 1 and count 2, value 2 gives item 1, while 0 and 3 both give -1.
  const int item = value - first;
  return item >= 0 && item < count ? item : -1;
}

constexpr CountryList kCountries{kCountryTable, kUnitedStatesItem};

}  // namespace

// The comparison is exact, so a name that differs in case or has a suffix counts as a station.
bool IsAccessPointModel(std::string_view model) {
  return model == "KQ640+" || model == "KQ640S+";
}

int WirelessModeItem(uint8_t stored, bool accessPointModel) {
  if (!accessPointModel) return 1;
  return ItemFrom(stored, 1, 2);
}

uint8_t WirelessModeValue(int item) {
  return static_cast<uint8_t>(item + 1);
}

int NetworkTypeItem(uint8_t stored) {
  return ItemFrom(stored, 1, 2);
}

uint8_t NetworkTypeValue(int item) {
  return static_cast<uint8_t>(item + 1);
}

int BgModeItem(uint8_t stored) {
  return ItemFrom(stored, 0, 3);
}

int RateItem(uint32_t code) {
  if (code == kAutomaticRateCode) return 0;
  // The search skips element 0, the automatic code, which is handled above. Code 5 is found at
  // item 5; code 4 is not in the table and shows item 0.
  const auto found = std::find(kRateCodes.begin() + 1, kRateCodes.end(), code);
  return found == kRateCodes.end() ? 0 : static_cast<int>(found - kRateCodes.begin());
}

uint32_t RateCode(int item) {
  if (item <= 0 || item >= static_cast<int>(kRateCodes.size())) return kAutomaticRateCode;
  return kRateCodes[item];
}

int CountryList::ItemOf(uint32_t code) const {
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].code == code) return static_cast<int>(i);
  }
  return unitedStatesItem;
}

CountryEntry CountryList::OfItem(int item) const {
  if (item < 0 || item >= static_cast<int>(table.size())) return table[unitedStatesItem];
  return table[item];
}

// An unknown country code is looked up as the United States first. For France, channels 10 to 13,
// stored channel 11 gives item 1 and channel 9 gives -1.
int CountryList::ChannelItem(uint8_t channel, uint32_t countryCode) const {
  const CountryEntry country = OfItem(ItemOf(countryCode));
  return ItemFrom(channel, country.firstChannel, country.lastChannel - country.firstChannel + 1);
}

// The reverse step: item 1 under France, country item 6, gives 1 + 10 = 11. The channel item
// itself is not checked.
uint8_t CountryList::ChannelValue(int item, int countryItem) const {
  return static_cast<uint8_t>(item + OfItem(countryItem).firstChannel);
}

int CountryItem(uint32_t code) {
  return kCountries.ItemOf(code);
}

uint32_t CountryCode(int item) {
  return CountryOfItem(item).code;
}

CountryEntry CountryOfItem(int item) {
  return kCountries.OfItem(item);
}

int ChannelItem(uint8_t channel, uint32_t countryCode) {
  return kCountries.ChannelItem(channel, countryCode);
}

uint8_t ChannelValue(int item, int countryItem) {
  return kCountries.ChannelValue(item, countryItem);
}

int SecurityItem(uint8_t stored) {
  return ItemFrom(stored, 1, 4);
}

uint8_t SecurityValue(int item) {
  return static_cast<uint8_t>(item + 1);
}

int AuthenticationItem(uint8_t stored, uint8_t storedSecurity, int wirelessModeItem) {
  if (storedSecurity == 1) return 0;
  const bool accessPoint = wirelessModeItem == 0;
  // The station's list lacks Auto, so its numbering starts one value later: stored 2 is item 1 for
  // an access point and item 0 for a station. A value below the list shows item 0, one above it
  // gives -1.
  const int item = stored - (accessPoint ? 1 : 2);
  const int count = accessPoint ? 3 : 2;
  if (item < 0) return 0;
  return item < count ? item : -1;
}

uint8_t AuthenticationValue(int item, int wirelessModeItem) {
  return static_cast<uint8_t>(item + (wirelessModeItem == 0 ? 1 : 2));
}

int KeyFormatItem(uint32_t stored) {
  // Only the parity counts: odd values give item 0, even ones item 1.
  return static_cast<int>((stored + 1u) % 2u);
}

uint32_t KeyFormatValue(int item) {
  return static_cast<uint32_t>((item + 1) % 2);
}

int DefaultKeyItem(uint8_t stored) {
  return ItemFrom(stored, 0, 4);
}

// Values 1 and 2 trade places between device and list, and WdsModeValue must mirror this switch.
int WdsModeItem(uint8_t stored) {
  switch (stored) {
    case 2:
      return 1;
    case 1:
      return 2;
    default:
      return 0;
  }
}

uint8_t WdsModeValue(int item) {
  switch (item) {
    case 1:
      return 2;
    case 2:
      return 1;
    default:
      return 0;
  }
}

int AccessControlItem(uint8_t stored) {
  return ItemFrom(stored, 0, 3);
}

std::optional<int> DhcpItem(uint8_t stored) {
  if (stored == 1) return 0;
  if (stored == 0) return 1;
  return std::nullopt;
}

uint8_t DhcpValue(int item) {
  if (item == 0) return 1;
  if (item == 1) return 0;
  // With no item selected the result is 255; AppendCommonSettings sends the static addresses only
  // for 0, so they are then left out.
  return 255;
}

int PreambleItem(uint8_t stored) {
  // Unlike the ItemFrom readers, this falls back to item 0, so some item is always shown.
  return stored <= 2 ? stored : 0;
}

}  // namespace config::kq640
