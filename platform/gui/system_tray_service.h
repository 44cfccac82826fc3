// The notification icon over QSystemTrayIcon: a left click (Trigger) reports
// the left-button-down message, a right click (Context) the
// right-button-down message; other activations report nothing.
#pragma once

#include <QSystemTrayIcon>
#include <map>
#include <memory>
#include <optional>

#include "platform/gui/notify_icon.h"

namespace platform {

// The mouse message of a tray activation, or none.
std::optional<intptr_t> MouseMessageOf(QSystemTrayIcon::ActivationReason reason);

class SystemTrayService final : public NotifyIconService {
 public:
  SystemTrayService();
  ~SystemTrayService() override;
  bool Add(const NotifyIconData& data, NotifyIconCallback callback) override;
  bool Modify(const NotifyIconData& data) override;
  bool Delete(uint32_t id) override;

 private:
  std::map<uint32_t, std::unique_ptr<QSystemTrayIcon>> icons_;
};

}  // namespace platform
