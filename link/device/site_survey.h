// The site survey of a station: the access points around the opened device,
// asked in up to two pages of 16 and kept in SurveyTable.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace devlink {

// Logs in again (LoginDevice) and asks the first page, repeating both while
// the device calls the session invalid, three rounds at most; asks the
// second page when the device found more than 16. True when the first page
// had data; SurveyTable is empty when it did not.
bool FetchSiteSurvey(uint16_t replyTimeoutMs);

// True when one of the first count SurveyTable entries has the BSSID.
bool SurveyHasBssid(int count, const std::array<uint8_t, 6>& bssid);
// True when the entry asks for a key: a security mode or the privacy bit.
bool IsSurveyEntryEncrypted(int index);

// Sorts the rate bytes ascending, then moves the first 11 Mbit/s rate (22)
// before the last 6 Mbit/s rate (12) that precedes it, so the 802.11b rates
// come before the 802.11g rates.
void SortRateList(std::span<uint8_t> rates);

}  // namespace devlink
