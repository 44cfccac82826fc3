// The heartbeat's tick in the KQ640 window (its interval and the link status
// are in ConfigWindowHandlers); its polls wait 1.5 s for the device, 8 s when
// the device uses WPA-PSK.
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/shared/heartbeat_steps.h"

namespace config {
namespace {

constexpr uint16_t kPollTimeoutMs = 1500;
constexpr uint16_t kWpaPskPollTimeoutMs = 8000;

}  // namespace

void TfmKQ640Plus::HeartTimerTimer(vcl::TObject*) {
  heartbeat::Tick(
      *this, {kq640::HeartbeatLoggedIn, kq640::WindowSystem, kPollTimeoutMs, kWpaPskPollTimeoutMs});
}

}  // namespace config
