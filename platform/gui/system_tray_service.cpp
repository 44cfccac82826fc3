/*
 * Keeps one QSystemTrayIcon per icon id and turns Qt's activation signals into mouse messages for
 * the callback. The map owns the icons, so Modify and Delete work only on ids that Add has
 * entered, and erasing an entry destroys its icon.
 */
#include "platform/gui/system_tray_service.h"

#include <QObject>

namespace platform {

std::optional<intptr_t> MouseMessageOf(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return kMouseLeftButtonDown;
    case QSystemTrayIcon::Context:
      return kMouseRightButtonDown;
    default:
      return std::nullopt;
  }
}

SystemTrayService::SystemTrayService() = default;
SystemTrayService::~SystemTrayService() = default;

bool SystemTrayService::Add(const NotifyIconData& data, NotifyIconCallback callback) {
  // An id already in use is refused, so a second Add does not replace the icon.
  if (data.icon.isNull() || icons_.count(data.id) != 0) return false;
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
  auto icon = std::make_unique<QSystemTrayIcon>(data.icon);
  icon->setToolTip(data.tip);
  const uint32_t id = data.id;
  const uint32_t message = data.callbackMessage;
  // The icon is also the context object, so the connection ends with it; the lambda holds copies
  // because data need not outlive this call.
  QObject::connect(icon.get(), &QSystemTrayIcon::activated, icon.get(),
                   [callback, id, message](QSystemTrayIcon::ActivationReason reason) {
                     if (const std::optional<intptr_t> mouse = MouseMessageOf(reason)) {
                       if (callback) callback(message, id, *mouse);
                     }
                   });
  icon->show();
  icons_[id] = std::move(icon);
  return true;
}

bool SystemTrayService::Modify(const NotifyIconData& data) {
  auto it = icons_.find(data.id);
  if (it == icons_.end()) return false;
  // An empty picture keeps the current one, whereas an empty tip does replace the old text.
  if (!data.icon.isNull()) it->second->setIcon(data.icon);
  it->second->setToolTip(data.tip);
  return true;
}

bool SystemTrayService::Delete(uint32_t id) {
  auto it = icons_.find(id);
  if (it == icons_.end()) return false;
  it->second->hide();
  icons_.erase(it);
  return true;
}

}  // namespace platform
