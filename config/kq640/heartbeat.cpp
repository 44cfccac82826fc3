// The heartbeat: about once a second a status poll keeps the session with
// the device alive and refreshes the link status of the General page. A
// device that no longer answers, or reports another wireless mode, is given
// up: the window closes as Logout closes it and the main window searches
// again. The named event "UUP" keeps the heartbeat and the main window's
// liveness probe off the adapter at the same time.
#include "browser/device_adapter.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/shared/device_link.h"
#include "config/shared/link_status.h"
#include "config/shared/new_search.h"
#include "link/device/status_poll.h"
#include "link/state/link_state.h"
#include "shell/display_text.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/misc/timer.h"

namespace config {
namespace {

constexpr char kAdapterLock[] = "UUP";
constexpr int kJoinMarker = 2;
constexpr int kIntervalMs = 1000;
constexpr int kIntervalAfterJoinMs = 3000;
constexpr uint8_t kStationMode = 2;
constexpr uint8_t kSecurityWpaPsk = 4;
constexpr uint16_t kPollTimeoutMs = 1500;
constexpr uint16_t kWpaPskPollTimeoutMs = 8000;
constexpr int kPollLoginTries = 2;

}  // namespace

bool TfmKQ640Plus::SetHeartInterval() {
  HeartTimer->SetInterval(HeartTimer->Tag() == kJoinMarker ? kIntervalAfterJoinMs : kIntervalMs);
  return true;
}

void TfmKQ640Plus::HeartTimerTimer(vcl::TObject*) {
  SetHeartInterval();
  // The operation that ran last asked for this tick to be skipped.
  if (HeartTimer->Tag() != 0) {
    HeartTimer->SetTag(0);
    return;
  }
  HeartTimer->SetEnabled(false);
  if (!Visible()) return;
  if (!kq640::WindowSystem.CreateNamedEvent(kAdapterLock)) {
    // The probe holds the adapter: this tick is skipped.
    kq640::WindowSystem.CloseNamedEvent();
    HeartTimer->SetEnabled(true);
    return;
  }
  OpenSelectedDeviceAdapter();
  const uint16_t timeout =
      devlink::DeviceSettings.security == kSecurityWpaPsk ? kWpaPskPollTimeoutMs : kPollTimeoutMs;
  if (!devlink::PollDeviceStatus(kq640::HeartbeatLoggedIn, timeout, kPollLoginTries)) {
    // The device is lost: the window lets it go as Logout does.
    HeartTimer->SetEnabled(false);
    bbnOKClick(this);
    StartNewSearch();
  }
  ShowLinkStatus();
  browser::CloseDeviceAdapter();
  kq640::WindowSystem.CloseNamedEvent();
  HeartTimer->SetEnabled(true);
}

void TfmKQ640Plus::ShowLinkStatus() {
  devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  if (stored.wirelessMode != kStationMode) {
    lblConfStatusText->SetCaption(QString());
    lblLinkquanlitytext->SetCaption(QString());
    pbrConfLinkquality->SetPosition(0);
    return;
  }
  const int percent = LinkQualityPercent(stored.linkQuality);
  pbrConfLinkquality->SetPosition(percent);
  lblLinkquanlitytext->SetCaption(QString::number(percent) + QChar('%'));
  stored.stationState = ShownStationState(stored.stationState, stored.networkType);
  lblConfStatusText->SetCaption(
      shell::LangDisplayText(stored.stationState == kStationConnected ? "SM_CONNECT" : "SM_SCAN"));
}

void TfmKQ640Plus::bbnStatusRefreshClick(vcl::TObject*) {
  ShowLinkStatus();
}

}  // namespace config
