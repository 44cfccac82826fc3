// The status-bar text after a discovery: how many access points and stations
// (or devices) were found.
#pragma once

#include <string>

#include "shell/language_table.h"

namespace browser {

// The text field it fills holds 1514 bytes with the terminating NUL: a longer
// text (long language texts) is cut to fit.
inline constexpr size_t kStatusTextCapacity = 1514;

std::string DiscoveryStatusText(int listedCount, int apCount, int stationCount,
                                const shell::LanguageTable& texts);

// Cuts a text to what a buffer of kStatusTextCapacity bytes holds.
std::string FitStatusText(std::string text);

}  // namespace browser
