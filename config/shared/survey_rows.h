// The rows of the AP browser: which access points of the last site survey a
// station lists, and the texts of each row. Shared by both configuration
// windows; they differ only in how the capability text names WPA.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "link/state/survey_table.h"

namespace config {

// The browser considers at most this many survey entries, one row each.
inline constexpr int kSurveyRowCapacity = 32;

// How the security part of the capability text names the WPA kinds.
enum class WpaWording {
  kPskOrWpa,   // security 1 "WPA PSK", 2 "WPA"
  kPskForAny,  // any security byte but 0 "WPA PSK"
};

struct SurveyRow {
  int entry = 0;  // the SurveyTable entry the row shows
  QString bssid;
  QString essid;
  QString channel;
  QString signal;
  QString rates;
  QString capability;
};

// Whether a station of that network type (1 infrastructure, 2 ad hoc) lists
// an entry with that capability: infrastructure hides IBSS entries, ad hoc
// hides ESS entries; any other type shows all.
bool IsSurveyEntryShown(uint16_t capability, uint8_t networkType);

// Twelve lower-case hexadecimal digits.
QString SurveyBssidText(const std::array<uint8_t, 6>& bssid);
// The channel right-aligned in two characters.
QString SurveyChannelText(uint8_t channel);
// The signal (1 to 80) as a percentage right-aligned in three characters
// and followed by a percent sign.
QString SurveySignalText(uint8_t signal);
// The known rates of the rate bytes (low 7 bits, 500 kbit/s units) in
// Mbit/s, joined by commas; unknown codes are left out.
QString SurveyRatesText(std::span<const uint8_t> rates);
// A blank, the network kind ("AP", "Ad Hoc", "Unknown"), a comma, then the
// security ("WPA PSK", "WPA", "WEP On", "WEP Off").
QString SurveyCapabilityText(const devlink::SurveyEntry& entry, WpaWording wording);

// The rows of the table in table order for a station of that network type,
// at most kSurveyRowCapacity entries considered.
std::vector<SurveyRow> BuildSurveyRows(const devlink::SurveyTableRecord& table, uint8_t networkType,
                                       WpaWording wording);

}  // namespace config
