// The program's own version block: the string table the build attaches to the executable
// (velmora_attach_version_block, shell/VersionBlock.cmake).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/system/version_info.h"

namespace shell {

inline constexpr std::array<std::string_view, 10> kVersionKeys = {
    "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"};
inline constexpr int kProductVersionIndex = 8;
inline constexpr size_t kVersionTextCapacity = 99;  // characters a version text holds at most

// Copies the value of kVersionKeys[index] from the running program's own file into `out`
// (cut to kVersionTextCapacity characters). A file without the block, its translation or the
// key, and an index outside 0 to 9, leave `out` unchanged.
void ReadVersionString(std::string& out, int index);

// The same for the program file at `programPath`, and for a block already read: the value is
// looked up under the block's first translation (language and code page).
void ReadVersionStringFrom(const std::string& programPath, std::string& out, int index);
void ReadVersionStringFrom(const platform::VersionInfo& block, std::string& out, int index);

// The program's ProductVersion; the main window clears and fills it once.
extern std::string ProductVersionText;

}  // namespace shell
