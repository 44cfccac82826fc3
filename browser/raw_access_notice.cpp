/*
 * Builds the notice with the running program's path at its end, which completes the setcap
 * command, and shows it in the link's message box.
 */
#include "browser/raw_access_notice.h"

#include <filesystem>

#include "link/adapter/message_box_hook.h"

namespace browser {

std::string RawAccessNoticeText(std::string_view programPath) {
  std::string text =
      "Raw network access is not permitted, so no network adapter could be searched for "
      "devices.\n"
      "Run the program as root, or grant it the right once with:\n"
      "setcap cap_net_raw+ep ";
  text += programPath;
  return text;
}

void ShowRawAccessNotice() {
  std::error_code error;
  // With the error code a failed lookup does not throw; the notice then shows a placeholder for
  // the path.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  devlink::ShowLinkMessageBox(RawAccessNoticeText(error ? "<program>" : program.string()),
                              kRawAccessCaption);
}

}  // namespace browser
