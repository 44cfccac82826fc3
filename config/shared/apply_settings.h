// Apply in both configuration windows: the checks, the element list, the
// question, then the device side: a new login, one set request (once more
// when the device answers 7) and the commands that make the device take the
// settings over, with a restart when the radio or its security changed. The
// window closes only when the device has taken the settings over; a failure
// leaves it open with the edits. Each window brings its own checks, element
// list and restart rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "browser/browse.h"
#include "browser/browse_state.h"
#include "browser/device_adapter.h"
#include "browser/device_login.h"
#include "config/shared/control_looks.h"
#include "config/shared/device_link.h"
#include "link/device/device_commands.h"
#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"
#include "shell/message_form.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/forms/application.h"
#include "vcl/misc/timer.h"

namespace config {

inline constexpr shell::MessageKind kSettingsTakenOver = 5;  // "MSG_CDPAS" / "MSG_RPAS", timed
inline constexpr shell::MessageKind kTakeOverRefused = 4;    // "MSG_XPAS"
inline constexpr shell::MessageKind kRestartRefused = 8;     // "MSG_RXPAS"

// A new search of the main window, one second from now.
void StartMainSearch();

// Reports a take-over the device refused and ends the busy state: false.
template <class Window>
bool ReportFailedTakeOver(Window& w, shell::MessageKind kind) {
  shell::ShowResultMessage(0, 0, kind);
  w.FailOperation();
  return false;
}

template <class Window>
void RunApply(Window& w) {
  constexpr size_t kSettingsListCapacity = 1024;
  constexpr int kApplySkipMarker = 3;
  while (browser::ConfigJustFetched) vcl::Application->ProcessMessages();
  if (!w.ValidateSettings()) return;
  std::array<uint8_t, kSettingsListCapacity> list{};
  const std::optional<size_t> length = w.BuildSettingsList(list);
  if (!length) return;
  if (shell::AskQuestion(shell::TwoLineText("MSG_DCHECK", "MSG_ASURE")) != shell::kMessageOk) {
    return;
  }
  w.StopHeartbeat();
  OpenSelectedDeviceAdapter();
  w.DisableDuringApply();
  w.SendSettings(list, *length);
  w.EnableAfterApply();
  browser::CloseDeviceAdapter();
  w.StartHeartbeat(kApplySkipMarker);
}

template <class Window>
bool SendWindowSettings(Window& w, std::span<const uint8_t> list, size_t length) {
  constexpr int32_t kOperationSet = 6;
  constexpr int kWpaPskItem = 3;
  constexpr uint16_t kStoreReplyMs = 2500;
  constexpr uint16_t kApplyReplyMs = 2000;
  constexpr uint16_t kRestartReplyMs = 200;
  constexpr int kRestartPauseMs = 6000;
  constexpr int kWpaRestartPauseMs = 10000;

  w.StartOperation();
  if (!browser::LoginDevice()) {
    w.FailOperation();
    return false;
  }
  devlink::MgmtResult result = devlink::MgmtSetElements(devlink::CurrentSession, list, length);
  if (result == devlink::kMgmtListAllTheSame) {
    vcl::Application->ProcessMessages();
    result = devlink::MgmtSetElements(devlink::CurrentSession, list, length);
  }
  if (!shell::ShowResultMessage(result, kOperationSet, shell::kOperationResult)) {
    w.FailOperation();
    return false;
  }

  // The device has the settings but runs them only once it has taken them
  // over; a refusal is reported and the window stays open for another try.
  if (w.NeedsRestart()) {
    const TakeOverResult takeOver = TakeOverAndRestart(
        devlink::kCommandApply, kStoreReplyMs, kRestartReplyMs,
        w.cbxWepMode->ItemIndex() == kWpaPskItem ? kWpaRestartPauseMs : kRestartPauseMs);
    if (takeOver != TakeOverResult::kRestarted) {
      return w.FailTakeOver(takeOver == TakeOverResult::kRefused ? kTakeOverRefused
                                                                 : kRestartRefused);
    }
  } else if (!devlink::SendCommandCode(devlink::kCommandApply, kApplyReplyMs)) {
    return w.FailTakeOver(kTakeOverRefused);
  }
  shell::ShowResultMessage(0, 0, kSettingsTakenOver);
  w.SessionOpen = 0;
  StartMainSearch();
  w.ResetHoverEffects();
  w.FinishOperation();
  w.Close();
  return true;
}

// The AP browser and Go locked around Apply and factory defaults.
template <class Window>
void LockApBrowser(Window& w) {
  w.lvwApBrowser->SetSelected(nullptr);
  w.lvwApBrowser->SetEnabled(false);
  GreyButton(w.btnConnect);
  GreyButton(w.btnRefresh);
  GreyButton(w.bbnGo);
}

// Go back with its glyph; a station's AP browser list and Refresh too.
// Connect waits for a row to be selected again.
template <class Window>
void FreeApBrowser(Window& w, bool station) {
  constexpr int kGoGlyph = 5;
  constexpr int kRefreshGlyph = 6;
  if (station) {
    w.lvwApBrowser->SetEnabled(true);
    OpenButton(w.btnRefresh, w.ButtonImages(), kRefreshGlyph);
  }
  OpenButton(w.bbnGo, w.ButtonImages(), kGoGlyph);
}

}  // namespace config
