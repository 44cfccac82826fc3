// The device operations of the KQ642 window without a network, where they
// differ from the KQ640 window's: the dialogs, the AP browser's capability
// text, a join that neither refuses WPA nor asks first, the link status and
// the heartbeat's ticks. The adapters never open; the selected device never
// answers.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "browser/browse_state.h"
#include "browser/program_hooks.h"
#include "config/kq642/kq642_state.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "shell/cw32y_system.h"
#include "shell/message_form.h"
#include "tests/browser/main_window_fixture.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/dialogs/file_dialog.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

// Readable failure messages for window texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{' << texts.join(QStringLiteral("|")).toStdString() << '}';
}

namespace kq642test {
namespace {

class TransferBrowserHeartbeatTest : public Kq642WindowTest {
 protected:
  void SetUp() override {
    platform::SetActivePacketDriver(&driver_);
    Kq642WindowTest::SetUp();
    browser::InstallProgramHooks();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    browser::RemoveProgramHooks();
    Kq642WindowTest::TearDown();
    platform::SetActivePacketDriver(nullptr);
  }

  // Shows the device as the opened one, listed first; no tick comes by
  // itself, and every request waits 20 ms once.
  void Open(int32_t pattern, const devlink::DeviceSettingsRecord& settings) {
    ShowDevice(pattern, settings);
    devlink::DeviceRecord& device = devlink::DeviceList[0];
    device.probe.address = {6, {0x02, 0x4B, 0x51, 0x00, 0x00, 0x04}, 0x51000004};
    std::strcpy(device.probe.model, "KQ642");
    devlink::ListedCount = 1;
    devlink::SelectedDeviceIndex = 0;
    devlink::SetLinkParams(1500, 0, 20);
    window->HeartTimer->SetInterval(600000);
  }
  // A station whose store says so.
  void OpenStation() {
    devlink::DeviceSettingsRecord settings = StationSettings();
    settings.wirelessMode = 2;
    Open(2, settings);
  }
  // Requests sent so far (each takes a sequence number).
  static int Requests() { return devlink::SessionTable.sequenceCounter; }

  // The next message window is answered with OK (or Cancel); its text is kept.
  void ThenMessage(bool ok = true) {
    script.Then([this, ok](vcl::TForm& form) {
      auto& message = dynamic_cast<shell::TMessageForm&>(form);
      messages_ << message.Label1->Caption();
      form.SetModalResult(ok ? shell::kMessageOk : shell::kMessageCancel);
    });
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  browsertest::ClosedAdapterDriver driver_{platform::kDriverAccessDenied};
  QStringList messages_;
  QTemporaryDir folder_;
};

TEST_F(TransferBrowserHeartbeatTest, FileDialogsTakeTheirFiltersAndFillThePath) {
  Open(1, AccessPointSettings());
  struct Case {
    vcl::TBitBtn* button;
    vcl::TOpenDialog* dialog;
    vcl::TEdit* path;
    const char* filter;
  };
  const Case cases[] = {
      {window->bbnOpenFile, window->odgFirewareFile, window->edtFileDIR,
       "Image File (*.img)|*.img|All File (*.*)|*.*"},
      // Settings files only, no "All File" entry.
      {window->btnBrowseFile, window->odgParameterLog, window->edtLoadDir,
       "Configure file (*.cfg)|*.CFG"},
  };
  for (const Case& c : cases) {
    script.ThenFile(Path("chosen"));
    c.button->Click();
    EXPECT_EQ(c.dialog->Filter(), c.filter);
    EXPECT_EQ(c.path->Text(), Path("chosen"));
    script.ThenFile(std::nullopt);
    c.button->Click();
    EXPECT_EQ(c.path->Text(), Path("chosen")) << "a cancelled dialog changes nothing";
  }
  EXPECT_EQ(Requests(), 0);
}

TEST_F(TransferBrowserHeartbeatTest, SaveDialogStartsWithoutAFileName) {
  Open(1, AccessPointSettings());
  EXPECT_EQ(window->sdgParameterLog->FileName(), "");
  script.ThenFile(std::nullopt);
  window->btnSaveSettings->Click();
  EXPECT_EQ(window->sdgParameterLog->Filter(), "Configure file (*.cfg)|*.cfg|All File (*.*)|*.*");
  EXPECT_EQ(Requests(), 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
}

TEST_F(TransferBrowserHeartbeatTest, GoRefusesAnEmptyPathAndACancelledQuestionSendsNothing) {
  Open(1, AccessPointSettings());
  ThenMessage();
  vcl::testing::UserClick(window->bbnGo);
  EXPECT_EQ(messages_, QStringList{Text("MSG_XFILENAMEEMPTY")});

  QFile image(Path("image.img"));
  ASSERT_TRUE(image.open(QIODevice::WriteOnly));
  image.write("firmware");
  image.close();
  window->edtFileDIR->SetText(Path("image.img"));
  messages_.clear();
  ThenMessage(false);
  vcl::testing::UserClick(window->bbnGo);
  EXPECT_EQ(messages_, QStringList{Text("MSG_DEFAULT") + '\n' + Text("MSG_ASURE")});
  EXPECT_EQ(Requests(), 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_TRUE(window->bbnGo->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
}

TEST_F(TransferBrowserHeartbeatTest, StationRefreshDoesNothing) {
  Open(1, AccessPointSettings());
  window->lvwStation->Items()->Add()->SetCaption(QStringLiteral("kept"));
  window->bbnStaRefresh->Click();
  EXPECT_EQ(window->lvwStation->Items()->Count(), 1);
  EXPECT_EQ(Requests(), 0);
}

// Five access points around a station: open, ad hoc, WPA, WPA-PSK, and one
// with the privacy bit.
void FillSurvey() {
  devlink::SurveyTableRecord& table = devlink::SurveyTable;
  table = {};
  const uint16_t capabilities[] = {0x0001, 0x0002, 0x0001, 0x0001, 0x0011};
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

TEST_F(TransferBrowserHeartbeatTest, CapabilityTextCallsEveryWpaKindWpaPsk) {
  OpenStation();
  FillSurvey();
  window->FillApBrowser();
  vcl::TListItems* rows = window->lvwApBrowser->Items();
  ASSERT_EQ(rows->Count(), 4) << "the IBSS entry is not listed in infrastructure mode";
  QStringList capabilities;
  for (int i = 0; i < rows->Count(); ++i) capabilities << rows->Item(i)->SubItems()->Strings(4);
  EXPECT_EQ(capabilities, (QStringList{" AP,WEP Off", " AP,WPA PSK", " AP,WPA PSK", " AP,WEP On"}));
  EXPECT_EQ((std::vector<int>(window->ApRowEntry.begin(), window->ApRowEntry.begin() + 5)),
            (std::vector<int>{0, 2, 3, 4, 0}));
}

TEST_F(TransferBrowserHeartbeatTest, ConnectToAWpaAccessPointAsksNothingAndTriesTheJoin) {
  OpenStation();
  FillSurvey();
  window->FillApBrowser();
  window->HeartTimer->SetTag(1);
  vcl::testing::UserSelectRow(window->lvwApBrowser, 1);  // entry 2: WPA
  ThenMessage();                                         // the set request got no answer
  vcl::testing::UserClick(window->btnConnect);
  ASSERT_EQ(messages_.size(), 1) << "no refusal, no question";
  EXPECT_EQ(messages_[0], Text("MSG_RESULT03")) << "the login got no answer";
  EXPECT_GT(Requests(), 0);
  EXPECT_STREQ(devlink::DeviceSettings.essid, "yard");
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 1) << "a failed set leaves the marker alone";
  EXPECT_TRUE(window->lvwApBrowser->Enabled());
  EXPECT_TRUE(window->btnRefresh->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
}

TEST_F(TransferBrowserHeartbeatTest, FailedSurveyLeavesTheListEmptyAndSkipsTheNextTick) {
  OpenStation();
  FillSurvey();
  window->FillApBrowser();
  config::kq642::HeartbeatLoggedIn = 1;
  // A login that fails at once: the survey's own 10 s timeout would apply.
  browser::RemoveProgramHooks();
  vcl::testing::UserClick(window->btnRefresh);
  EXPECT_EQ(window->lvwApBrowser->Items()->Count(), 0);
  EXPECT_EQ(config::kq642::HeartbeatLoggedIn, 0);
  EXPECT_EQ(window->HeartTimer->Tag(), 1);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_TRUE(window->btnRefresh->Enabled());
  EXPECT_FALSE(window->btnConnect->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
}

TEST_F(TransferBrowserHeartbeatTest, LinkStatusOfTheGeneralPage) {
  devlink::DeviceSettingsRecord settings = StationSettings();
  settings.wirelessMode = 2;
  settings.networkType = 2;
  settings.stationState = 4;
  settings.linkQuality = 40;
  Open(2, settings);
  EXPECT_EQ(window->lblConfStatusText->Caption(), Text("SM_CONNECT"));
  EXPECT_EQ(window->lblLinkquanlitytext->Caption(), "50%");
  EXPECT_EQ(window->pbrConfLinkquality->Position(), 50);
  EXPECT_EQ(devlink::DeviceSettings.stationState, 1);

  // An access point's store: nothing, whatever the quality.
  settings.wirelessMode = 1;
  Open(1, settings);
  EXPECT_EQ(window->lblConfStatusText->Caption(), "");
  EXPECT_EQ(window->lblLinkquanlitytext->Caption(), "");
  EXPECT_EQ(window->pbrConfLinkquality->Position(), 0);
}

TEST_F(TransferBrowserHeartbeatTest, SkipTicksClearTheMarkerAndSetTheNextInterval) {
  OpenStation();
  for (const int marker : {1, 2, 5, 9}) {
    window->HeartTimer->SetTag(marker);
    vcl::testing::FireTimer(window->HeartTimer);
    EXPECT_EQ(window->HeartTimer->Tag(), 0) << marker;
    EXPECT_TRUE(window->HeartTimer->Enabled()) << marker;
    EXPECT_EQ(window->HeartTimer->Interval(), marker == 2 ? 3000 : 1000) << marker;
  }
  EXPECT_EQ(Requests(), 0);
}

TEST_F(TransferBrowserHeartbeatTest, TickWhileTheLockIsHeldElsewhereIsSkipped) {
  OpenStation();
  shell::CW32Y_System probe;
  ASSERT_TRUE(probe.CreateNamedEvent("UUP"));
  vcl::testing::FireTimer(window->HeartTimer);
  EXPECT_EQ(Requests(), 0) << "no login, no poll";
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_FALSE(config::kq642::WindowSystem.HoldsEvent());
  EXPECT_TRUE(window->Visible());
  probe.CloseNamedEvent();
}

TEST_F(TransferBrowserHeartbeatTest, TickOfAHiddenWindowStopsTheHeartbeat) {
  OpenStation();
  window->Hide();
  window->HeartTimer->SetEnabled(true);
  vcl::testing::FireTimer(window->HeartTimer);
  EXPECT_FALSE(window->HeartTimer->Enabled());
  EXPECT_EQ(Requests(), 0);
}

}  // namespace
}  // namespace kq642test
