#include "link/device/device_commands.h"

#include "link/device/device_command_request.h"
#include "link/device/device_login.h"
#include "link/device/reply_timeout_scope.h"
#include "link/device/window_hooks.h"
#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"
#include "platform/system/sleep.h"

namespace devlink {
namespace {

// After a firmware take-over the device is given time to store the image; the
// pause processes no messages.
constexpr int kFirmwareTakeOverPauseMs = 5000;

// Message kinds of the store result of a firmware take-over.
constexpr int kMessageStoreBad = 25;
constexpr int kMessageStoreWrong = 26;
constexpr int kMessageStoreFail = 27;

int StoreResultMessage(uint16_t statusWord) {
  if (statusWord == kFirmwareImageBad) return kMessageStoreBad;
  if (statusWord == kFirmwareImageWrong) return kMessageStoreWrong;
  return kMessageStoreFail;
}

// The status word decides; a reply whose data are no status word refuses.
bool Accepted(uint16_t code, const CommandOutcome& outcome) {
  const std::optional<uint16_t> word = outcome.StatusWord();
  if (!word) return false;
  if (code == kCommandFirmwareTakeOver) platform::Sleep(kFirmwareTakeOverPauseMs);
  if (*word == 0) return true;
  if (code == kCommandFirmwareTakeOver) ShowResultMessage(0, 0, StoreResultMessage(*word));
  return false;
}

CommandOutcome SendWithTimeout(uint16_t code, bool withParam, uint16_t replyTimeoutMs) {
  const ReplyTimeoutScope timeout(replyTimeoutMs);
  return SendCommand(code, withParam);
}

}  // namespace

bool SendCommandWithParam(uint16_t code, uint16_t replyTimeoutMs) {
  return Accepted(code, SendWithTimeout(code, true, replyTimeoutMs));
}

bool SendCommandCode(uint16_t code, uint16_t replyTimeoutMs) {
  return Accepted(code, SendWithTimeout(code, false, replyTimeoutMs));
}

bool CommandSucceeds(uint16_t code, uint16_t replyTimeoutMs) {
  const CommandOutcome outcome = SendWithTimeout(code, false, replyTimeoutMs);
  return outcome.result == kMgmtOk && Accepted(code, outcome);
}

bool RestartDevice(uint16_t replyTimeoutMs) {
  const ReplyTimeoutScope timeout(replyTimeoutMs);
  for (int attempt = 1;; ++attempt) {
    const CommandOutcome outcome = SendCommand(kCommandRestart, false);
    if (outcome.StatusWord() == 0) {
      MgmtLogout(CurrentSession);
      return true;
    }
    if (attempt == 2) break;
    if (outcome.result == kMgmtSessionInvalid) {
      // The opened device is no longer listed: there is nobody to log in to.
      if (SelectedDeviceRecord() == nullptr) return false;
      LoginSelectedDevice();
    }
  }
  MgmtLogout(CurrentSession);
  return false;
}

}  // namespace devlink
