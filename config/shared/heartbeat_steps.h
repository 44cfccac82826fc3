// The heartbeat of both configuration windows: about once a second a status
// poll keeps the session with the device alive and refreshes the link status
// of the General page. A device that no longer answers, or reports another
// wireless mode, is given up: the window closes as Logout closes it and the
// main window searches again. The named event "UUP" keeps the heartbeat and
// the main window's liveness probe off the adapter at the same time. The
// windows differ only in their unit state and their poll timeouts.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

#include "browser/device_adapter.h"
#include "config/shared/device_link.h"
#include "config/shared/link_status.h"
#include "config/shared/new_search.h"
#include "link/device/status_poll.h"
#include "link/state/link_state.h"
#include "shell/cw32y_system.h"
#include "shell/display_text.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/misc/timer.h"

namespace config::heartbeat {

inline constexpr char kAdapterLock[] = "UUP";
inline constexpr int kJoinMarker = 2;
inline constexpr int kIntervalMs = 1000;
inline constexpr int kIntervalAfterJoinMs = 3000;
inline constexpr uint8_t kStationMode = 2;
inline constexpr uint8_t kSecurityWpaPsk = 4;
inline constexpr int kPollLoginTries = 2;

// What a window's heartbeat keeps and how long its polls wait.
struct Options {
  uint8_t& loggedIn;             // the logged-in flag handed to each poll
  shell::CW32Y_System& lock;     // holds "UUP" while a tick owns it
  uint16_t pollTimeoutMs;        // the reply timeout of a poll
  uint16_t wpaPskPollTimeoutMs;  // ... when the device uses WPA-PSK
};

template <class W>
bool SetInterval(W& window) {
  window.HeartTimer->SetInterval(window.HeartTimer->Tag() == kJoinMarker ? kIntervalAfterJoinMs
                                                                         : kIntervalMs);
  return true;
}

template <class W>
void Tick(W& window, const Options& options) {
  window.SetHeartInterval();
  // The operation that ran last asked for this tick to be skipped.
  if (window.HeartTimer->Tag() != 0) {
    window.HeartTimer->SetTag(0);
    return;
  }
  window.HeartTimer->SetEnabled(false);
  if (!window.Visible()) return;
  if (!options.lock.CreateNamedEvent(kAdapterLock)) {
    // The probe holds the adapter: this tick is skipped.
    options.lock.CloseNamedEvent();
    window.HeartTimer->SetEnabled(true);
    return;
  }
  OpenSelectedDeviceAdapter();
  const uint16_t timeout = devlink::DeviceSettings.security == kSecurityWpaPsk
                               ? options.wpaPskPollTimeoutMs
                               : options.pollTimeoutMs;
  if (!devlink::PollDeviceStatus(options.loggedIn, timeout, kPollLoginTries)) {
    // The device is lost: the window lets it go as Logout does.
    window.HeartTimer->SetEnabled(false);
    window.bbnOKClick(&window);
    StartNewSearch();
  }
  window.ShowLinkStatus();
  browser::CloseDeviceAdapter();
  options.lock.CloseNamedEvent();
  window.HeartTimer->SetEnabled(true);
}

template <class W>
void ShowLinkStatus(W& window) {
  devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  if (stored.wirelessMode != kStationMode) {
    window.lblConfStatusText->SetCaption(QString());
    window.lblLinkquanlitytext->SetCaption(QString());
    window.pbrConfLinkquality->SetPosition(0);
    return;
  }
  const int percent = LinkQualityPercent(stored.linkQuality);
  window.pbrConfLinkquality->SetPosition(percent);
  window.lblLinkquanlitytext->SetCaption(QString::number(percent) + QChar('%'));
  stored.stationState = ShownStationState(stored.stationState, stored.networkType);
  window.lblConfStatusText->SetCaption(
      shell::LangDisplayText(stored.stationState == kStationConnected ? "SM_CONNECT" : "SM_SCAN"));
}

}  // namespace config::heartbeat
