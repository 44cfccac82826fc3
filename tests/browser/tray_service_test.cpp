// The system-tray stand-in of the notification icon: which clicks it reports,
// and that without a tray or a picture there is no icon.
#include <gtest/gtest.h>

#include <QPixmap>

#include "platform/gui/system_tray_service.h"
#include "vcl/testing/application.h"

namespace {

TEST(SystemTrayService, LeftAndRightClicksBecomeTheButtonDownMessages) {
  EXPECT_EQ(platform::MouseMessageOf(QSystemTrayIcon::Trigger), 0x201);
  EXPECT_EQ(platform::MouseMessageOf(QSystemTrayIcon::Context), 0x204);
  EXPECT_EQ(platform::MouseMessageOf(QSystemTrayIcon::DoubleClick), std::nullopt);
  EXPECT_EQ(platform::MouseMessageOf(QSystemTrayIcon::MiddleClick), std::nullopt);
}

TEST(SystemTrayService, NoPictureOrNoTrayMeansNoIcon) {
  vcl::testing::StartApplication();
  platform::SystemTrayService service;
  platform::NotifyIconData data;
  data.id = 1;
  EXPECT_FALSE(service.Add(data, {}));
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  data.icon = QIcon(picture);
  // The headless test platform has no notification area.
  EXPECT_EQ(service.Add(data, {}), QSystemTrayIcon::isSystemTrayAvailable());
  EXPECT_EQ(service.Modify(data), QSystemTrayIcon::isSystemTrayAvailable());
  EXPECT_EQ(service.Delete(1), QSystemTrayIcon::isSystemTrayAvailable());
  EXPECT_FALSE(service.Delete(2));
}

}  // namespace
