// Apply in the KQ640 window: the shared road with this window's checks,
// element list and restart rule; the AP browser comes back after it for a
// device that stores the station mode.
#include "config/shared/apply_settings.h"

#include "config/kq640/fm_kq640plus.h"

namespace config {

bool TfmKQ640Plus::SendSettings(std::span<const uint8_t> list, size_t length) {
  return SendWindowSettings(*this, list, length);
}

bool TfmKQ640Plus::FailTakeOver(uint32_t kind) {
  return ReportFailedTakeOver(*this, kind);
}

void TfmKQ640Plus::DisableDuringApply() {
  LockApBrowser(*this);
}

void TfmKQ640Plus::EnableAfterApply() {
  constexpr uint8_t kStationMode = 2;
  FreeApBrowser(*this, devlink::DeviceSettings.wirelessMode == kStationMode);
}

}  // namespace config
