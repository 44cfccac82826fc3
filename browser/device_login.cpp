#include "browser/device_login.h"

#include <utility>

#include "link/device/device_login.h"
#include "link/state/link_state.h"

namespace browser {
namespace {

constexpr int kRescanAfterSilentLogins = 3;
constexpr int kTries = 2;

LoginDeviceWindows& Windows() {
  static LoginDeviceWindows windows;
  return windows;
}

// The question after too many logins without answer; false whatever the answer.
bool AskAndRescan() {
  if (Windows().askRescan && Windows().askRescan()) {
    if (Windows().startRescan) Windows().startRescan();
    NoAnswerCount = 0;
  }
  return false;
}

}  // namespace

void SetLoginDeviceWindows(LoginDeviceWindows windows) {
  Windows() = std::move(windows);
}

bool LoginDevice() {
  if (const devlink::DeviceRecord* device = devlink::SelectedDeviceRecord()) {
    devlink::CurrentAdapterIndex = device->adapterIndex;
  }
  if (NoAnswerCount > kRescanAfterSilentLogins) NoAnswerCount = 0;
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    if (LoginGuard != 0) return false;
    LoginGuard = 1;
    const devlink::MgmtResult result = devlink::LoginSelectedDevice();
    LoginGuard = 0;
    if (result == devlink::kMgmtOk) {
      // Also when the count stands at 3 after a cancelled question: an answer
      // is an answer.
      NoAnswerCount = 0;
      return true;
    }
    if (result == devlink::kMgmtNoReply) {
      if (attempt == 1) ++NoAnswerCount;
      if (NoAnswerCount >= kRescanAfterSilentLogins) return AskAndRescan();
    }
    if (attempt == kTries) {
      if (Windows().showLoginResult) Windows().showLoginResult(result);
      return false;
    }
  }
  return false;
}

}  // namespace browser
