#include "tests/config_kq642/kq642_window_fixture.h"

#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "browser/browse_state.h"
#include "config/kq642/kq642_state.h"
#include "link/state/link_state.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
#include "shell/language.h"
#include "shell/message_form.h"
#include "tools/form_renderer/window_frame.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/group_box.h"
#include "vcl/forms/application.h"
#include "vcl/testing/application.h"
#include "vcl/testing/user_input.h"

namespace kq642test {

devlink::DeviceSettingsRecord AccessPointSettings() {
  devlink::DeviceSettingsRecord s;
  s.mac = {0x02, 0x4B, 0x51, 0x00, 0x00, 0x03};
  PutText(s.firmwareVersion, "2.0.4");
  PutText(s.bootVersion, "1.1");
  PutText(s.webVersion, "3.0");
  PutText(s.apName, "Hall-AP");
  s.wirelessMode = 1;
  s.networkType = 1;
  PutText(s.essid, "hall");
  s.channel = 11;
  s.bgMode = 2;
  s.transmitRate = 9;
  s.country = 8;
  s.security = 2;
  s.authentication = 3;
  PutText(s.wpaPsk, "stored-passphrase");
  s.keyFormat = 0;
  s.defaultKey = 1;
  s.accessControl = 1;
  s.accessListCount = 2;
  s.accessList[0] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  s.accessList[1] = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
  s.rtsThreshold = 2000;
  s.fragmentThreshold = 1500;
  s.beaconInterval = 150;
  s.dtimPeriod = 2;
  s.preamble = 1;
  s.protection = 1;
  s.hiddenAp = 1;
  s.anyIpDns = {4, 3, 2, 1};
  s.dhcpClient = 0;
  s.fixedIp = {192, 168, 1, 2};
  s.currentIp = {10, 0, 0, 5};
  return s;
}

devlink::DeviceSettingsRecord StationSettings() {
  devlink::DeviceSettingsRecord s;
  s.mac = {0x02, 0x4B, 0x51, 0x00, 0x00, 0x04};
  PutText(s.firmwareVersion, "2.0.1");
  PutText(s.bootVersion, "1.0");
  PutText(s.apName, "Dock");
  // A KQ642 reports its role in discovery; the stored mode does not count.
  s.wirelessMode = 1;
  s.networkType = 1;
  PutText(s.essid, "yard");
  s.channel = 6;
  s.bgMode = 0;
  s.transmitRate = 255;
  s.country = 376;
  s.security = 4;
  s.authentication = 2;
  s.keyFormat = 1;
  s.rtsThreshold = 2347;
  s.fragmentThreshold = 2346;
  s.beaconInterval = 100;
  s.dtimPeriod = 1;
  s.preamble = 2;
  s.dhcpClient = 1;
  s.linkQuality = 40;
  s.stationState = 1;
  return s;
}

void Kq642WindowTest::SetUpTestSuite() {
  vcl::testing::StartApplication();
  // The language folder is "Language/" under the current directory.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(VELMORA_SOURCE_DIR);
  const bool opened = shell::LoadLanguageFile().opened;
  std::filesystem::current_path(before);
  ASSERT_TRUE(opened);
  shell::BuildComboTexts();
}

void Kq642WindowTest::SetUp() {
  devlink::ResetLinkState();
  browser::AnimationEnabled = 1;
  browser::OperationInProgress = 0;
  browser::ConfigJustFetched = 0;
  config::kq642::SuppressChanges = 0;
  config::kq642::RefillOnly = 0;
  config::kq642::InModeCascade = 0;
  config::kq642::PreviousCountryIndex = 0;
  vcl::Application->CreateForm(shell::MessageForm);
  vcl::Application->CreateForm(config::fmKQ642);
  window = config::fmKQ642;
}

void Kq642WindowTest::TearDown() {
  vcl::FreeAndNil(config::fmKQ642);
  vcl::FreeAndNil(shell::MessageForm);
  window = nullptr;
  vcl::Application->ProcessMessages();
  vcl::testing::ResetApplicationState();
  devlink::ResetLinkState();
}

void Kq642WindowTest::ShowDevice(int32_t pattern, const devlink::DeviceSettingsRecord& settings) {
  window->Hide();
  devlink::CurrentModel = "KQ642";
  devlink::DeviceSettings = settings;
  browser::ConfigJustFetched = 1;
  window->SetDevicePattern(pattern);
  window->Show();
}

QString Kq642WindowTest::Text(std::string_view key) {
  return shell::LangDisplayText(key);
}

QStringList Kq642WindowTest::ItemsOf(vcl::TComboBox* combo) {
  return combo->Items()->List();
}

QStringList Kq642WindowTest::ConfigurationChildren() const {
  QStringList texts;
  vcl::TTreeNode* configuration = window->tvwKQ642->Items()->GetFirstNode()->GetNextSibling();
  for (int i = 0; i < configuration->Count(); ++i) texts << configuration->Item(i)->Text();
  return texts;
}

vcl::TTreeNode* Kq642WindowTest::Node(int walkPosition) const {
  vcl::TTreeNode* node = window->tvwKQ642->Items()->GetFirstNode();
  for (int i = 0; i < walkPosition && node != nullptr; ++i) node = node->GetNext();
  return node;
}

void Kq642WindowTest::SelectNode(int walkPosition) {
  vcl::TTreeNode* node = Node(walkPosition);
  ASSERT_NE(node, nullptr) << walkPosition;
  vcl::testing::UserSelectNode(window->tvwKQ642, node);
}

vcl::TGroupBox* Kq642WindowTest::VisiblePage() const {
  vcl::TGroupBox* shown = nullptr;
  for (vcl::TGroupBox* page :
       {window->gbxInfGen, window->gbxConfGen, window->gbxConfEncry, window->gbxConfAccessControl,
        window->gbxConfLog, window->gbxConfAdvanced, window->gbxTcpIpGen, window->gbxStatGen,
        window->gbxStatApBrowser, window->gbxFwUpgrade, window->gbxAdPassword, window->gbxLogout}) {
    if (page->Visible()) {
      EXPECT_EQ(shown, nullptr) << "two pages shown";
      shown = page;
    }
  }
  return shown;
}

bool Kq642WindowTest::Modified() const {
  return window->bbnApply->Enabled();
}

QImage RenderForm(vcl::TForm& form, const QString& fileName) {
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  const QImage picture =
      FrameWindow(form.Widget()->grab().toImage(), form.Caption(), form.BorderStyle());
  if (const char* folder = std::getenv("VELMORA_RENDER_DIR")) {
    QDir().mkpath(QString::fromLocal8Bit(folder));
    picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(fileName), "PNG");
  }
  return picture;
}

}  // namespace kq642test
