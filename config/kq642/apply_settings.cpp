// Apply in the KQ642 window: the shared road with this window's checks,
// element list and restart rule; the AP browser comes back after it for a
// station.
#include "config/shared/apply_settings.h"

#include "config/kq642/fm_kq642.h"

namespace config {

void TfmKQ642::EnableAfterApply() {
  constexpr int32_t kStationRole = 2;
  FreeApBrowser(*this, DevicePattern == kStationRole);
}

}  // namespace config
