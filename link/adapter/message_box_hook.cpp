/*
 * Hands link messages to one program-wide hook, or to standard error while that hook is empty.
 */
#include "link/adapter/message_box_hook.h"

#include <iostream>

namespace devlink {
namespace {

MessageBoxHook& InstalledHook() {
  // Built on first use, so it is ready whenever a caller arrives.
  static MessageBoxHook hook;
  return hook;
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) {
  InstalledHook() = std::move(hook);
}

void ShowLinkMessageBox(std::string_view text, std::string_view caption) {
  if (InstalledHook()) {
    InstalledHook()(text, caption);
    return;
  }
  std::cerr << caption << ": " << text << '\n';
}

}  // namespace devlink
