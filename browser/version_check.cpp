/*
 * Compares two version texts byte by byte and words the message for a mismatch.
 */
#include "browser/version_check.h"

#include <algorithm>

#include "shell/text_format.h"

namespace browser {

bool IsVersionGreater(std::string_view productVersion, std::string_view maxVersion) {
  // Asks whether maxVersion sorts before productVersion, hence the swapped arguments. Equal
  // versions give false; "2.0.3" against a maximum of "2.0.2" gives true.
  return std::lexicographical_compare(
      maxVersion.begin(), maxVersion.end(), productVersion.begin(), productVersion.end(),
      [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
}

std::string VersionMismatchText(std::string_view maxVersion, std::string_view productVersion) {
  return shell::FormatText(
      "The language dismatches the product.\nThe Max_Version supports %s and lower,while the "
      "product version is %s",
      {shell::FormatArg::Text(maxVersion), shell::FormatArg::Text(productVersion)});
}

}  // namespace browser
