// The notification-area icon, as the shell's notification-icon call offers
// it: add, modify and delete an icon by its id; a click on the icon comes
// back as the callback message with the mouse message as its long
// parameter. The stand-in is Qt's system tray; without a tray, or without a
// picture, no icon is added.
#pragma once

#include <QIcon>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {

inline constexpr intptr_t kMouseLeftButtonDown = 0x201;
inline constexpr intptr_t kMouseRightButtonDown = 0x204;

struct NotifyIconData {
  uint32_t id = 0;
  uint32_t callbackMessage = 0;
  QIcon icon;
  QString tip;
};

// message: the callback message; wParam: the icon id; lParam: the mouse message.
using NotifyIconCallback = std::function<void(uint32_t message, uintptr_t wParam, intptr_t lParam)>;

class NotifyIconService {
 public:
  virtual ~NotifyIconService() = default;
  // False, and no icon, when the system has no notification area or the
  // picture is empty.
  virtual bool Add(const NotifyIconData& data, NotifyIconCallback callback) = 0;
  // Changes the picture and tip of an added icon; false for an unknown id.
  virtual bool Modify(const NotifyIconData& data) = 0;
  virtual bool Delete(uint32_t id) = 0;
};

// The service in use: the system tray unless a test installed its own.
NotifyIconService& ActiveNotifyIconService();
// nullptr puts the system tray back. Not owned.
void SetNotifyIconService(NotifyIconService* service);

}  // namespace platform
