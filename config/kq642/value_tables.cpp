/*
 * Binds the shared country and channel lookups to this window's country table, with the United
 * States as fallback item.
 */
#include "config/kq642/value_tables.h"

namespace config::kq642 {
namespace {

constexpr kq640::CountryList kCountries{kCountryTable, kUnitedStatesItem};

}  // namespace

int CountryItem(uint32_t code) {
  return kCountries.ItemOf(code);
}

// Goes through CountryOfItem, so the code written and the channels offered share one fallback.
uint32_t CountryCode(int item) {
  return CountryOfItem(item).code;
}

kq640::CountryEntry CountryOfItem(int item) {
  return kCountries.OfItem(item);
}

int ChannelItem(uint8_t channel, uint32_t countryCode) {
  return kCountries.ChannelItem(channel, countryCode);
}

uint8_t ChannelValue(int item, int countryItem) {
  return kCountries.ChannelValue(item, countryItem);
}

}  // namespace config::kq642
