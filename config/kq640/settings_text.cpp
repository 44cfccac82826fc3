/*
 * Turns stored addresses, version data and typed digits into the forms the window works with. Both
 * address functions share one formatter, and OwnProgramFileTime, which alone reads the file
 * system, yields the optional time that UtilityVersionText appends.
 */
#include "config/kq640/settings_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "platform/system/version_info.h"
#include "shell/mac_text.h"
#include "shell/month_name.h"

namespace config::kq640 {

std::string DottedText(const devlink::Ipv4Bytes& bytes) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

std::string ReversedDottedText(const devlink::Ipv4Bytes& bytes) {
  return DottedText({bytes[3], bytes[2], bytes[1], bytes[0]});
}

std::optional<uint32_t> DecimalFieldValue(std::string_view text) {
  constexpr uint32_t kLargest = 99999999;
  if (text.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
    // Checked after each digit, so value never exceeds 999999999 and cannot overflow 32 bits.
    // Leading zeros pass: "007" gives 7.
    if (value > kLargest) return std::nullopt;
  }
  return value;
}

std::string WdsPeerText(const devlink::MacAddress& mac) {
  const bool zero = std::all_of(mac.begin(), mac.end(), [](uint8_t b) { return b == 0; });
  return zero ? std::string() : shell::MacToText(mac);
}

std::string UtilityVersionText(std::string_view productVersion,
                               const std::optional<std::tm>& fileTime) {
  std::string text(productVersion);
  if (!fileTime) return text;
  std::string month;
  // tm_mon counts from 0, while the month passed here counts from 1.
  shell::MonthName(static_cast<uint16_t>(fileTime->tm_mon + 1), month);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, " (%s %d,%d %d:%d:%d)", month.c_str(), fileTime->tm_mday,
                fileTime->tm_year + 1900, fileTime->tm_hour, fileTime->tm_min, fileTime->tm_sec);
  return text + stamp;
}

std::optional<std::tm> OwnProgramFileTime() {
  struct stat info {};
  if (::stat(platform::OwnProgramPath().c_str(), &info) != 0) return std::nullopt;
  std::tm local{};
  if (::localtime_r(&info.st_mtime, &local) == nullptr) return std::nullopt;
  return local;
}

}  // namespace config::kq640
