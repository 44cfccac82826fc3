// Factory defaults in both configuration windows: after a question the
// device is told to put its factory settings back and restarts; the window
// then closes and a new search starts. Nothing of the controls is sent. A
// refused command is reported and keeps the window open.
#pragma once

#include <cstdint>

#include "browser/device_adapter.h"
#include "browser/device_login.h"
#include "config/shared/apply_settings.h"
#include "config/shared/device_link.h"
#include "link/device/device_commands.h"
#include "shell/message_form.h"
#include "vcl/forms/application.h"

namespace config {

template <class Window>
void RunFactoryDefaults(Window& w) {
  constexpr int kDefaultsSkipMarker = 4;
  vcl::Application->ProcessMessages();
  if (shell::AskQuestion(shell::TwoLineText("MSG_DEFAULT", "MSG_ASURE")) != shell::kMessageOk) {
    return;
  }
  w.StopHeartbeat();
  OpenSelectedDeviceAdapter();
  w.DisableDuringApply();
  w.RestoreFactoryDefaults();
  w.EnableAfterApply();
  browser::CloseDeviceAdapter();
  w.StartHeartbeat(kDefaultsSkipMarker);
}

template <class Window>
void RestoreWindowFactoryDefaults(Window& w) {
  constexpr uint16_t kFactoryReplyMs = 2000;
  constexpr uint16_t kRestartReplyMs = 400;
  constexpr int kRestartPauseMs = 4000;
  w.StartOperation();
  if (!browser::LoginDevice()) {
    w.FailOperation();
    return;
  }
  const TakeOverResult result = TakeOverAndRestart(
      devlink::kCommandFactorySettings, kFactoryReplyMs, kRestartReplyMs, kRestartPauseMs);
  if (result != TakeOverResult::kRestarted) {
    w.FailTakeOver(result == TakeOverResult::kRefused ? kTakeOverRefused : kRestartRefused);
    return;
  }
  shell::ShowResultMessage(0, 0, kSettingsTakenOver);
  StartMainSearch();
  w.FinishOperation();
  w.SessionOpen = 0;
  w.ResetHoverEffects();
  w.Close();
}

}  // namespace config
