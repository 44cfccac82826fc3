// The notice that a search could not use any adapter because the program may
// not open raw network sockets, with how to grant that right. A fixed English
// text of the adapter layer, shown through its message box.
#pragma once

#include <string>
#include <string_view>

namespace browser {

inline constexpr std::string_view kRawAccessCaption = "Error";

// The notice for the program file at programPath.
std::string RawAccessNoticeText(std::string_view programPath);

// Shows the notice for the running program.
void ShowRawAccessNotice();

}  // namespace browser
