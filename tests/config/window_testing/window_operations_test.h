// A configuration window of either kind opened for a device that never
// answers: the packet driver's adapters never open, the program's hooks are
// installed, the shown device is the one listed first and selected, no tick
// comes by itself, and every request waits 20 ms once. Window is a window's
// fixture (a ConfigWindowTest).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "browser/program_hooks.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "shell/message_form.h"
#include "tests/browser/main_window_fixture.h"
#include "vcl/controls/label.h"
#include "vcl/misc/timer.h"

// Readable failure messages for window texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{' << texts.join(QStringLiteral("|")).toStdString() << '}';
}

namespace configtest {

// The survey table of five access points around a station, 02:4B:51:00:01:01
// to :05 named net1 to net5 on channels 1 to 5, all at signal 40 with the
// rates 1, 2, 5.5 and 11 Mbps, with these capabilities; the third is a WPA,
// the fourth a WPA-PSK network.
inline void FillSurvey(const std::array<uint16_t, 5>& capabilities) {
  devlink::SurveyTableRecord& table = devlink::SurveyTable;
  table = {};
  const uint8_t security[] = {0, 0, 2, 1, 0};
  table.count = 5;
  for (int i = 0; i < 5; ++i) {
    devlink::SurveyEntry& entry = table.entries[i];
    entry.bssid = {0x02, 0x4B, 0x51, 0x00, 0x01, static_cast<uint8_t>(i + 1)};
    std::snprintf(entry.essid, sizeof entry.essid, "net%d", i + 1);
    entry.channel = static_cast<uint8_t>(i + 1);
    entry.signal = 40;
    entry.capability = capabilities[i];
    entry.security = security[i];
    entry.rates = {2, 4, 11, 22};
  }
}

template <class Window>
class WindowOperationsTest : public Window {
 protected:
  void SetUp() override {
    platform::SetActivePacketDriver(&driver_);
    Window::SetUp();
    browser::InstallProgramHooks();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    browser::RemoveProgramHooks();
    Window::TearDown();
    platform::SetActivePacketDriver(nullptr);
  }

  // Makes the device the window shows the opened one, listed first.
  void ListShownDevice() {
    devlink::DeviceRecord& device = devlink::DeviceList[0];
    device.probe.address = {6, {0x02, 0x4B, 0x51, 0x00, 0x00, 0x01}, 0x51000001};
    std::strncpy(device.probe.model, devlink::CurrentModel.c_str(), sizeof device.probe.model - 1);
    devlink::ListedCount = 1;
    devlink::SelectedDeviceIndex = 0;
    devlink::SetLinkParams(1500, 0, 20);
    this->window->HeartTimer->SetInterval(600000);
  }
  // The window's access point (or station) shown and opened.
  void OpenAccessPoint() {
    this->ShowAccessPoint();
    ListShownDevice();
  }
  void OpenStation() {
    this->ShowStation();
    ListShownDevice();
  }
  // Requests sent so far (each takes a sequence number).
  static int Requests() { return devlink::SessionTable.sequenceCounter; }

  // The next message window is answered with OK (or Cancel); its text is kept.
  void ThenMessage(bool ok = true) {
    this->script.Then([this, ok](vcl::TForm& form) {
      auto& message = dynamic_cast<shell::TMessageForm&>(form);
      messages_ << message.Label1->Caption();
      form.SetModalResult(ok ? shell::kMessageOk : shell::kMessageCancel);
    });
  }

  // A file of the test's own folder (written with these bytes).
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString PutFile(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
  }

  browsertest::ClosedAdapterDriver driver_{platform::kDriverAccessDenied};
  QStringList messages_;
  QTemporaryDir folder_;
};

}  // namespace configtest
