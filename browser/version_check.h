// The check of the program's version against the highest version the
// language file supports. The comparison is textual, not numeric: "2.0.15"
// is not greater than "2.0.2".
#pragma once

#include <string>
#include <string_view>

namespace browser {

// True when productVersion is greater than maxVersion compared byte by byte
// (unsigned): the first difference decides, a prefix is the smaller.
bool IsVersionGreater(std::string_view productVersion, std::string_view maxVersion);

// The message shown when the language file is too old for the program.
std::string VersionMismatchText(std::string_view maxVersion, std::string_view productVersion);

inline constexpr std::string_view kVersionMismatchCaption = "Message";

}  // namespace browser
