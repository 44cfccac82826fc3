// Factory defaults: after a question the device is told to put its factory
// settings back and restarts; the window then closes and a new search
// starts. Nothing of the controls is sent. A refused command is reported and
// keeps the window open.
#include "browser/browse.h"
#include "browser/device_adapter.h"
#include "browser/device_login.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/shared/device_link.h"
#include "link/device/device_commands.h"
#include "shell/message_form.h"
#include "vcl/forms/application.h"
#include "vcl/misc/timer.h"

namespace config {
namespace {

constexpr shell::MessageKind kDone = 5;             // "MSG_CDPAS" / "MSG_RPAS", timed
constexpr shell::MessageKind kOperationFailed = 4;  // "MSG_XPAS"
constexpr shell::MessageKind kRestartFailed = 8;    // "MSG_RXPAS"
constexpr int kDefaultsSkipMarker = 4;
constexpr uint16_t kFactoryReplyMs = 2000;
constexpr uint16_t kRestartReplyMs = 400;
constexpr int kRestartPauseMs = 4000;

}  // namespace

void TfmKQ640Plus::bbnDefaultClick(vcl::TObject*) {
  vcl::Application->ProcessMessages();
  if (shell::AskQuestion(shell::TwoLineText("MSG_DEFAULT", "MSG_ASURE")) != shell::kMessageOk) {
    return;
  }
  StopHeartbeat();
  OpenSelectedDeviceAdapter();
  DisableDuringApply();
  RestoreFactoryDefaults();
  EnableAfterApply();
  browser::CloseDeviceAdapter();
  StartHeartbeat(kDefaultsSkipMarker);
}

void TfmKQ640Plus::RestoreFactoryDefaults() {
  StartOperation();
  if (!browser::LoginDevice()) {
    FailOperation();
    return;
  }
  const TakeOverResult result = TakeOverAndRestart(
      devlink::kCommandFactorySettings, kFactoryReplyMs, kRestartReplyMs, kRestartPauseMs);
  if (result != TakeOverResult::kRestarted) {
    FailTakeOver(result == TakeOverResult::kRefused ? kOperationFailed : kRestartFailed);
    return;
  }
  shell::ShowResultMessage(0, 0, kDone);
  if (browser::fmBrowse != nullptr) browser::fmBrowse->LIAPP_Timer->SetEnabled(true);
  FinishOperation();
  SessionOpen = 0;
  ResetHoverEffects();
  Close();
}

}  // namespace config
