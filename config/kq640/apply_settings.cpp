// Apply: the checks, the element list, the question, then the device side:
// a new login, one set request (once more when the device answers 7) and the
// commands that make the device take the settings over, with a restart when
// the radio or its security changed. The window closes only when the device
// has taken the settings over; a failure leaves it open with the edits.
#include <array>
#include <optional>

#include "browser/browse.h"
#include "browser/browse_state.h"
#include "browser/device_adapter.h"
#include "browser/device_login.h"
#include "config/kq640/fm_kq640plus.h"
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
namespace {

constexpr size_t kSettingsListCapacity = 1024;
constexpr int32_t kOperationSet = 6;
constexpr shell::MessageKind kSettingsTakenOver = 5;  // "MSG_CDPAS" / "MSG_RPAS", timed
constexpr shell::MessageKind kOperationFailed = 4;    // "MSG_XPAS"
constexpr shell::MessageKind kRestartFailed = 8;      // "MSG_RXPAS"
constexpr int kApplySkipMarker = 3;
constexpr int kWpaPskItem = 3;

constexpr uint16_t kStoreReplyMs = 2500;
constexpr uint16_t kApplyReplyMs = 2000;
constexpr uint16_t kRestartReplyMs = 200;
constexpr int kRestartPauseMs = 6000;
constexpr int kWpaRestartPauseMs = 10000;

constexpr int kGoGlyph = 5;
constexpr int kRefreshGlyph = 6;
constexpr uint8_t kStationMode = 2;

void StartMainSearch() {
  if (browser::fmBrowse != nullptr) browser::fmBrowse->LIAPP_Timer->SetEnabled(true);
}

}  // namespace

void TfmKQ640Plus::bbnApplyClick(vcl::TObject*) {
  while (browser::ConfigJustFetched) vcl::Application->ProcessMessages();
  if (!ValidateSettings()) return;
  std::array<uint8_t, kSettingsListCapacity> list{};
  const std::optional<size_t> length = BuildSettingsList(list);
  if (!length) return;
  if (shell::AskQuestion(shell::TwoLineText("MSG_DCHECK", "MSG_ASURE")) != shell::kMessageOk) {
    return;
  }
  StopHeartbeat();
  OpenSelectedDeviceAdapter();
  DisableDuringApply();
  SendSettings(list, *length);
  EnableAfterApply();
  browser::CloseDeviceAdapter();
  StartHeartbeat(kApplySkipMarker);
}

bool TfmKQ640Plus::SendSettings(std::span<const uint8_t> list, size_t length) {
  StartOperation();
  if (!browser::LoginDevice()) {
    FailOperation();
    return false;
  }
  devlink::MgmtResult result = devlink::MgmtSetElements(devlink::CurrentSession, list, length);
  if (result == devlink::kMgmtListAllTheSame) {
    vcl::Application->ProcessMessages();
    result = devlink::MgmtSetElements(devlink::CurrentSession, list, length);
  }
  if (!shell::ShowResultMessage(result, kOperationSet, shell::kOperationResult)) {
    FailOperation();
    return false;
  }

  // The device has the settings but runs them only once it has taken them
  // over; a refusal is reported and the window stays open for another try.
  if (NeedsRestart()) {
    const TakeOverResult takeOver = TakeOverAndRestart(
        devlink::kCommandApply, kStoreReplyMs, kRestartReplyMs,
        cbxWepMode->ItemIndex() == kWpaPskItem ? kWpaRestartPauseMs : kRestartPauseMs);
    if (takeOver != TakeOverResult::kRestarted) {
      return FailTakeOver(takeOver == TakeOverResult::kRefused ? kOperationFailed : kRestartFailed);
    }
  } else if (!devlink::SendCommandCode(devlink::kCommandApply, kApplyReplyMs)) {
    return FailTakeOver(kOperationFailed);
  }
  shell::ShowResultMessage(0, 0, kSettingsTakenOver);
  SessionOpen = 0;
  StartMainSearch();
  ResetHoverEffects();
  FinishOperation();
  Close();
  return true;
}

bool TfmKQ640Plus::FailTakeOver(uint32_t kind) {
  shell::ShowResultMessage(0, 0, kind);
  FailOperation();
  return false;
}

void TfmKQ640Plus::DisableDuringApply() {
  lvwApBrowser->SetSelected(nullptr);
  lvwApBrowser->SetEnabled(false);
  GreyButton(btnConnect);
  GreyButton(btnRefresh);
  GreyButton(bbnGo);
}

void TfmKQ640Plus::EnableAfterApply() {
  if (devlink::DeviceSettings.wirelessMode == kStationMode) {
    lvwApBrowser->SetEnabled(true);
    OpenButton(btnRefresh, kq640PlusBtnImageList, kRefreshGlyph);
  }
  OpenButton(bbnGo, kq640PlusBtnImageList, kGoGlyph);
}

}  // namespace config
