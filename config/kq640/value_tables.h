// The translations between a stored setting of the device and the item of
// the list or radio group that shows it, for both directions: read (from the
// device-settings store to the control) and write (from the control to the
// set request). Items are numbered from 0 in the order they are added; -1
// means no item. Pure: no widgets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace config::kq640 {

// The access-point models ("KQ640+", "KQ640S+") have a wireless mode, WDS,
// access control and SNMP; every other model of the family is a station.
bool IsAccessPointModel(std::string_view model);

// Wireless mode: item 0 access point (1), item 1 station (2). A station-only
// model always shows the station.
int WirelessModeItem(uint8_t stored, bool accessPointModel);
uint8_t WirelessModeValue(int item);

// Network type: item 0 infrastructure (1), item 1 ad hoc (2).
int NetworkTypeItem(uint8_t stored);
uint8_t NetworkTypeValue(int item);

// B/G mode: items 0 mixed, 1 B only, 2 G only are the stored values.
int BgModeItem(uint8_t stored);

// Transmit rate: item 0 is automatic (written as 255, and every code without
// an item when read); the B-only list holds the first kBOnlyRateCount items.
inline constexpr uint32_t kAutomaticRateCode = 255;
inline constexpr std::array<uint32_t, 13> kRateCodes = {
    kAutomaticRateCode, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
inline constexpr int kBOnlyRateCount = 5;
int RateItem(uint32_t code);
uint32_t RateCode(int item);

// Country or region (an ISO 3166-1 numeric code) with the channels offered.
struct CountryEntry {
  uint32_t code;
  int firstChannel;
  int lastChannel;
};
inline constexpr std::array<CountryEntry, 12> kCountryTable = {{
    {12, 1, 13},    // Africa
    {51, 1, 13},    // Asia
    {36, 1, 13},    // Australia
    {124, 1, 11},   // Canada
    {156, 1, 13},   // China
    {8, 1, 13},     // Europe
    {250, 10, 13},  // France
    {376, 5, 7},    // Israel
    {392, 1, 13},   // Japan
    {484, 11, 11},  // Mexico
    {32, 1, 13},    // South America
    {840, 1, 11},   // United States
}};
inline constexpr int kUnitedStatesItem = 11;
inline constexpr uint32_t kChinaCode = 156;

// The table without the country of `code`, in the same order; a code that
// the table lacks does not compile in a constant.
template <size_t N>
constexpr std::array<CountryEntry, N - 1> CountriesWithout(const std::array<CountryEntry, N>& table,
                                                           uint32_t code) {
  std::array<CountryEntry, N - 1> rest{};
  size_t kept = 0;
  for (const CountryEntry& entry : table) {
    if (entry.code == code) continue;
    if (kept == rest.size()) throw "the table lacks the country";
    rest[kept++] = entry;
  }
  return rest;
}

// The lookups over one window's country list: an unknown code shows the
// United States item, and an item outside the list offers and writes the
// United States.
struct CountryList {
  std::span<const CountryEntry> table;
  int unitedStatesItem;

  int ItemOf(uint32_t code) const;
  CountryEntry OfItem(int item) const;
  // The item counts from the first channel of the country shown; a stored
  // channel outside its range has no item.
  int ChannelItem(uint8_t channel, uint32_t countryCode) const;
  uint8_t ChannelValue(int item, int countryItem) const;
};

// An unknown code shows the United States.
int CountryItem(uint32_t code);
// No item (or one outside the table) writes the United States.
uint32_t CountryCode(int item);
// The channels the list offers for the country item; any other item offers
// those of the United States.
CountryEntry CountryOfItem(int item);

// Channel: the item counts from the first channel of the country; a stored
// channel outside the country's range has no item.
int ChannelItem(uint8_t channel, uint32_t countryCode);
uint8_t ChannelValue(int item, int countryItem);

// Security mode: item 0 disabled (1), 1 WEP40 (2), 2 WEP128 (3), 3 WPA-PSK (4).
int SecurityItem(uint8_t stored);
uint8_t SecurityValue(int item);

// Authentication: the access point's list is Auto (1), Open System (2),
// Shared Key (3); the station's (and the list without a wireless mode) Open
// System and Shared Key. Disabled security always shows item 0.
int AuthenticationItem(uint8_t stored, uint8_t storedSecurity, int wirelessModeItem);
uint8_t AuthenticationValue(int item, int wirelessModeItem);

// Key format: item 0 ASCII (1), item 1 hexadecimal (0).
int KeyFormatItem(uint32_t stored);
uint32_t KeyFormatValue(int item);

// Default WEP key: items 0 to 3 are keys 1 to 4.
int DefaultKeyItem(uint8_t stored);

// WDS mode: item 0 disabled (0), item 1 automatic (2), item 2 manual (1).
int WdsModeItem(uint8_t stored);
uint8_t WdsModeValue(int item);

// Access control: items 0 open, 1 allow, 2 deny are the stored values.
int AccessControlItem(uint8_t stored);

// DHCP client: item 0 enabled (1), item 1 disabled (0); another stored value
// leaves the radio group as it is.
std::optional<int> DhcpItem(uint8_t stored);
uint8_t DhcpValue(int item);

// Preamble: items 0 to 2 are the stored values; another value shows item 0.
int PreambleItem(uint8_t stored);

}  // namespace config::kq640
