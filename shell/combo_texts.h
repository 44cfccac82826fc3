// The item texts of the configuration windows' fixed choice lists, looked up once after the
// language file is loaded. An item's position is its position in the list.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/language_table.h"

namespace shell {

inline constexpr std::array<std::string_view, 3> kWirelessModeKeys = {"CBX_WM_AP", "CBX_WM_STATION",
                                                                      "CBX_WM_WDS"};
inline constexpr std::array<std::string_view, 2> kNetworkTypeKeys = {"CBX_NT_INFRASTRUCTURE",
                                                                     "CBX_NT_ADHOC"};
inline constexpr std::array<std::string_view, 14> kChannelKeys = {
    "CBX_CHANNEL_01", "CBX_CHANNEL_02", "CBX_CHANNEL_03", "CBX_CHANNEL_04", "CBX_CHANNEL_05",
    "CBX_CHANNEL_06", "CBX_CHANNEL_07", "CBX_CHANNEL_08", "CBX_CHANNEL_09", "CBX_CHANNEL_10",
    "CBX_CHANNEL_11", "CBX_CHANNEL_12", "CBX_CHANNEL_13", "CBX_CHANNEL_14"};
inline constexpr std::array<std::string_view, 3> kBgModeKeys = {"CBX_MODE_MIXED", "CBX_MODE_B_ONLY",
                                                                "CBX_MODE_G_ONLY"};
// Automatic first, then the four 802.11b rates, then the eight OFDM rates.
inline constexpr std::array<std::string_view, 13> kTransmitRateKeys = {
    "CBX_TXRATE_AUTO", "CBX_RATE_1M",  "CBX_RATE_2M",  "CBX_RATE_5_5M", "CBX_RATE_11M",
    "CBX_RATE_6M",     "CBX_RATE_9M",  "CBX_RATE_12M", "CBX_RATE_18M",  "CBX_RATE_24M",
    "CBX_RATE_36M",    "CBX_RATE_48M", "CBX_RATE_54M"};
inline constexpr std::array<std::string_view, 12> kCountryKeys = {
    "CBX_COUNTRY_AFRICA", "CBX_COUNTRY_ASIA",      "CBX_COUNTRY_AUSTRALIA",
    "CBX_COUNTRY_CANADA", "CBX_COUNTRY_CHINA",     "CBX_COUNTRY_EUROPE",
    "CBX_COUNTRY_FRANCE", "CBX_COUNTRY_ISRAEL",    "CBX_COUNTRY_JAPAN",
    "CBX_COUNTRY_MEXICO", "CBX_COUNTRY_S_AMERICA", "CBX_COUNTRY_UNITED_STATES"};
inline constexpr std::array<std::string_view, 4> kSecurityModeKeys = {
    "CBX_WEPMODE_DISABLE", "CBX_WEPMODE_WEP40", "CBX_WEPMODE_WEP128", "CBX_WEPMODE_WPA_PSK"};
inline constexpr std::array<std::string_view, 3> kAuthenticationTypeKeys = {
    "CBX_AT_AUTO", "CBX_AT_OPENSYSTEM", "CBX_AT_SHAREKEY"};

struct ComboTextTable {
  std::array<std::string, kWirelessModeKeys.size()> wirelessModes;
  std::array<std::string, kNetworkTypeKeys.size()> networkTypes;
  std::array<std::string, kChannelKeys.size()> channels;
  std::array<std::string, kBgModeKeys.size()> bgModes;
  std::array<std::string, kTransmitRateKeys.size()> transmitRates;
  std::array<std::string, kCountryKeys.size()> countries;
  std::array<std::string, kSecurityModeKeys.size()> securityModes;
  std::array<std::string, kAuthenticationTypeKeys.size()> authenticationTypes;
};

// Every entry is the text of its key in `texts` (empty when the key is missing).
ComboTextTable MakeComboTexts(const LanguageTable& texts);

// Builds the program's table from the loaded language file; start-up runs it once, after
// LoadLanguageFile.
void BuildComboTexts();

// The program's table (all entries empty before BuildComboTexts).
const ComboTextTable& ComboTexts();

}  // namespace shell
