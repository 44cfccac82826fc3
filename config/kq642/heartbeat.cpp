// The heartbeat of the KQ642 window and the link status of its General page;
// its polls wait 3 s for the device, 10 s when the device uses WPA-PSK.
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/shared/heartbeat_steps.h"

namespace config {
namespace {

constexpr uint16_t kPollTimeoutMs = 3000;
constexpr uint16_t kWpaPskPollTimeoutMs = 10000;

}  // namespace

bool TfmKQ642::SetHeartInterval() {
  return heartbeat::SetInterval(*this);
}

void TfmKQ642::HeartTimerTimer(vcl::TObject*) {
  heartbeat::Tick(
      *this, {kq642::HeartbeatLoggedIn, kq642::WindowSystem, kPollTimeoutMs, kWpaPskPollTimeoutMs});
}

void TfmKQ642::ShowLinkStatus() {
  heartbeat::ShowLinkStatus(*this);
}

}  // namespace config
