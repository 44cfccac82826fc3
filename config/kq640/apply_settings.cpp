// Apply in the KQ640 window: the shared road with this window's checks,
// element list and restart rule; the AP browser comes back after it for a
// device that stores the station mode.
#include "config/shared/apply_settings.h"

#include "config/kq640/fm_kq640plus.h"

namespace config {

void TfmKQ640Plus::EnableAfterApply() {
  constexpr uint8_t kStationMode = 2;
  FreeApBrowser(*this, devlink::DeviceSettings.wirelessMode == kStationMode);
}

}  // namespace config
