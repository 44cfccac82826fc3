// English month abbreviations for the dates the configuration windows show.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

// "Jan" to "Dec" for 1 to 12 into `out`; any other month leaves `out` unchanged.
void MonthName(uint16_t month, std::string& out);

}  // namespace shell
