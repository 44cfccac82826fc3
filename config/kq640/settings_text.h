// The texts the window shows for stored settings: fixed-size text fields,
// addresses and the utility version. Pure: no widgets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "link/settings/device_settings.h"

namespace config::kq640 {

// A text field of the store: up to its first NUL, and never past the field
// (a device may fill a field without one).
template <size_t N>
std::string_view StoredText(const char (&field)[N]) {
  size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return std::string_view(field, length);
}

// The dotted decimal text of four bytes, in stored order ("192.168.1.1").
std::string DottedText(const devlink::Ipv4Bytes& bytes);
// The same for the addresses whose dotted parts are stored last part first.
std::string ReversedDottedText(const devlink::Ipv4Bytes& bytes);

// The value of a numeric field: its text read as a decimal number. Nothing
// for an empty text, one with another character than a decimal digit, or a
// value above 99999999.
std::optional<uint32_t> DecimalFieldValue(std::string_view text);

// A WDS peer: empty for the address 00:00:00:00:00:00, else its MAC text.
std::string WdsPeerText(const devlink::MacAddress& mac);

// The program's version followed, when the last-write time of its file is
// known, by " (Mon d,yyyy h:m:s)" in local time.
std::string UtilityVersionText(std::string_view productVersion,
                               const std::optional<std::tm>& fileTime);

// The last-write time of the running program's file in local time, when the
// file can be found.
std::optional<std::tm> OwnProgramFileTime();

}  // namespace config::kq640
