/*
 * Hands out the installed notification-icon service, or else a system tray service built on the
 * first call and kept afterwards.
 */
#include "platform/gui/notify_icon.h"

#include "platform/gui/system_tray_service.h"

namespace platform {
namespace {
NotifyIconService* installed = nullptr;
}

NotifyIconService& ActiveNotifyIconService() {
  static SystemTrayService systemTray;
  return installed != nullptr ? *installed : systemTray;
}

void SetNotifyIconService(NotifyIconService* service) {
  installed = service;
}

}  // namespace platform
