/*
 * Keeps the two installed hooks in function-local statics, created on first use, so they can be
 * set or called even while other static objects are being initialised. Without a hook, both
 * services just return false.
 */
#include "link/device/window_hooks.h"

#include <utility>

namespace devlink {
namespace {

LoginDeviceHook& InstalledLogin() {
  static LoginDeviceHook hook;
  return hook;
}

ShowResultMessageHook& InstalledMessage() {
  static ShowResultMessageHook hook;
  return hook;
}

}  // namespace

void SetLoginDeviceHook(LoginDeviceHook hook) {
  InstalledLogin() = std::move(hook);
}

void SetShowResultMessageHook(ShowResultMessageHook hook) {
  InstalledMessage() = std::move(hook);
}

bool LoginDevice() {
  return InstalledLogin() ? InstalledLogin()() : false;
}

bool ShowResultMessage(int result, int operation, int kind) {
  return InstalledMessage() ? InstalledMessage()(result, operation, kind) : false;
}

}  // namespace devlink
