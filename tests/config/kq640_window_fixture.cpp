#include "tests/config/kq640_window_fixture.h"

#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "browser/browse_state.h"
#include "config/kq640/kq640_state.h"
#include "link/state/link_state.h"
#include "shell/combo_texts.h"
#include "shell/display_text.h"
#include "shell/language.h"
#include "shell/message_form.h"
#include "tools/form_renderer/window_frame.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/combo_box.h"
#include "vcl/forms/application.h"
#include "vcl/testing/application.h"
#include "vcl/testing/user_input.h"

namespace kq640test {

devlink::DeviceSettingsRecord AccessPointSettings() {
  devlink::DeviceSettingsRecord s;
  s.mac = {0x02, 0x4B, 0x51, 0x00, 0x00, 0x02};
  PutText(s.firmwareVersion, "1.2.7");
  PutText(s.bootVersion, "0.9.1");
  PutText(s.webVersion, "2.1");
  PutText(s.apName, "Office-AP");
  s.wirelessMode = 1;
  s.networkType = 1;
  PutText(s.essid, "office");
  s.channel = 6;
  s.bgMode = 0;
  s.transmitRate = 12;
  s.country = 840;
  s.security = 3;
  s.authentication = 3;
  PutText(s.wpaPsk, "stored-passphrase");
  s.keyFormat = 1;
  s.defaultKey = 2;
  PutText(s.wepKeys[0], "abcdefghijklm");
  s.accessListCount = 2;
  s.accessControl = 1;
  s.accessList[0] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  s.accessList[1] = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
  s.wdsMode = 1;
  s.wdsPeers[0] = {0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E};
  s.rtsThreshold = 2347;
  s.fragmentThreshold = 2346;
  s.beaconInterval = 100;
  s.dtimPeriod = 3;
  s.preamble = 1;
  s.protection = 1;
  s.anyIpDns = {4, 3, 2, 1};
  s.snmpAgent = 1;
  s.trapServer = {10, 1, 168, 192};
  PutText(s.readCommunity, "public");
  PutText(s.writeCommunity, "private");
  s.dhcpClient = 0;
  s.fixedIp = {192, 168, 1, 2};
  s.fixedMask = {255, 255, 255, 0};
  s.fixedGateway = {192, 168, 1, 1};
  s.currentIp = {10, 0, 0, 5};
  s.currentMask = {255, 0, 0, 0};
  s.currentGateway = {10, 0, 0, 1};
  return s;
}

devlink::DeviceSettingsRecord StationSettings() {
  devlink::DeviceSettingsRecord s;
  s.mac = {0x02, 0x4B, 0x51, 0x00, 0x00, 0x01};
  PutText(s.firmwareVersion, "1.0.3");
  PutText(s.bootVersion, "0.8");
  PutText(s.apName, "Warehouse");
  s.wirelessMode = 2;
  s.networkType = 1;
  PutText(s.essid, "office");
  s.channel = 1;
  s.bgMode = 0;
  s.transmitRate = 255;
  s.country = 840;
  s.security = 1;
  s.authentication = 2;
  s.keyFormat = 1;
  s.rtsThreshold = 2347;
  s.fragmentThreshold = 2346;
  s.beaconInterval = 100;
  s.dtimPeriod = 1;
  s.preamble = 2;
  s.dhcpClient = 1;
  s.fixedIp = {192, 168, 1, 20};
  s.fixedMask = {255, 255, 255, 0};
  s.currentIp = {192, 168, 1, 77};
  s.currentMask = {255, 255, 255, 0};
  s.currentGateway = {192, 168, 1, 1};
  s.linkQuality = 40;
  s.stationState = 1;
  return s;
}

void Kq640WindowTest::SetUpTestSuite() {
  vcl::testing::StartApplication();
  // The language folder is "Language/" under the current directory.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(VELMORA_SOURCE_DIR);
  const bool opened = shell::LoadLanguageFile().opened;
  std::filesystem::current_path(before);
  ASSERT_TRUE(opened);
  shell::BuildComboTexts();
}

void Kq640WindowTest::SetUp() {
  devlink::ResetLinkState();
  browser::AnimationEnabled = 1;
  browser::OperationInProgress = 0;
  browser::ConfigJustFetched = 0;
  config::kq640::SuppressChanges = 0;
  config::kq640::RefillOnly = 0;
  config::kq640::InModeCascade = 0;
  config::kq640::PreviousCountryIndex = 0;
  vcl::Application->CreateForm(shell::MessageForm);
  vcl::Application->CreateForm(config::fmKQ640Plus);
  window = config::fmKQ640Plus;
}

void Kq640WindowTest::TearDown() {
  vcl::FreeAndNil(config::fmKQ640Plus);
  vcl::FreeAndNil(shell::MessageForm);
  window = nullptr;
  vcl::Application->ProcessMessages();
  vcl::testing::ResetApplicationState();
  devlink::ResetLinkState();
}

void Kq640WindowTest::ShowDevice(std::string_view model,
                                 const devlink::DeviceSettingsRecord& settings) {
  window->Hide();
  devlink::CurrentModel = std::string(model);
  devlink::DeviceSettings = settings;
  browser::ConfigJustFetched = 1;
  window->Show();
}

QString Kq640WindowTest::Text(std::string_view key) {
  return shell::LangDisplayText(key);
}

QStringList Kq640WindowTest::ItemsOf(vcl::TComboBox* combo) {
  return combo->Items()->List();
}

QStringList Kq640WindowTest::ConfigurationChildren() const {
  QStringList texts;
  vcl::TTreeNode* configuration = window->tvwKQ640Plus->Items()->GetFirstNode()->GetNextSibling();
  for (int i = 0; i < configuration->Count(); ++i) texts << configuration->Item(i)->Text();
  return texts;
}

void Kq640WindowTest::SelectNode(int walkPosition) {
  vcl::TTreeNode* node = window->tvwKQ640Plus->Items()->GetFirstNode();
  for (int i = 0; i < walkPosition && node != nullptr; ++i) node = node->GetNext();
  ASSERT_NE(node, nullptr) << walkPosition;
  vcl::testing::UserSelectNode(window->tvwKQ640Plus, node);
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

}  // namespace kq640test
