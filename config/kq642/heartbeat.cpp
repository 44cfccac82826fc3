// The heartbeat's tick in the KQ642 window (its interval and the link status
// are in ConfigWindowHandlers); its polls wait 3 s for the device, 10 s when
// the device uses WPA-PSK.
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/shared/heartbeat_steps.h"

namespace config {
namespace {

constexpr uint16_t kPollTimeoutMs = 3000;
constexpr uint16_t kWpaPskPollTimeoutMs = 10000;

}  // namespace

void TfmKQ642::HeartTimerTimer(vcl::TObject*) {
  heartbeat::Tick(
      *this, {kq642::HeartbeatLoggedIn, kq642::WindowSystem, kPollTimeoutMs, kWpaPskPollTimeoutMs});
}

}  // namespace config
