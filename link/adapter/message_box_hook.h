// The adapter layer's two message boxes, shown through a hook so that the link
// needs no window library; the application installs its own.
#pragma once

#include <functional>
#include <string_view>

namespace devlink {

using MessageBoxHook = std::function<void(std::string_view text, std::string_view caption)>;

// An empty hook puts back the default, which writes to standard error.
void SetMessageBoxHook(MessageBoxHook hook);
void ShowLinkMessageBox(std::string_view text, std::string_view caption);

}  // namespace devlink
