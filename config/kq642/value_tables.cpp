#include "config/kq642/value_tables.h"

namespace config::kq642 {

int CountryItem(uint32_t code) {
  for (size_t i = 0; i < kCountryTable.size(); ++i) {
    if (kCountryTable[i].code == code) return static_cast<int>(i);
  }
  return kUnitedStatesItem;
}

uint32_t CountryCode(int item) {
  return CountryOfItem(item).code;
}

kq640::CountryEntry CountryOfItem(int item) {
  if (item < 0 || item >= static_cast<int>(kCountryTable.size())) {
    return kCountryTable[kUnitedStatesItem];
  }
  return kCountryTable[item];
}

int ChannelItem(uint8_t channel, uint32_t countryCode) {
  // The range of the country the list shows: an unknown code shows (and
  // offers the channels of) the United States.
  const kq640::CountryEntry country = CountryOfItem(CountryItem(countryCode));
  const int item = channel - country.firstChannel;
  return item >= 0 && item <= country.lastChannel - country.firstChannel ? item : -1;
}

uint8_t ChannelValue(int item, int countryItem) {
  return static_cast<uint8_t>(item + CountryOfItem(countryItem).firstChannel);
}

}  // namespace config::kq642
