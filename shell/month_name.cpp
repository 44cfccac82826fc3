/*
 * Looks up a month's English abbreviation at index month - 1 of a fixed table: 3 gives "Mar".
 */
#include "shell/month_name.h"

#include <array>
#include <string_view>

namespace shell {

void MonthName(uint16_t month, std::string& out) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month >= 1 && month <= kNames.size()) out = kNames[month - 1];
}

}  // namespace shell
