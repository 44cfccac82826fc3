// The device operations of the KQ642 window as a user runs them against the
// emulated devices, where they differ from the KQ640 window's: the survey
// and a join that names the key it needs, the heartbeat's longer poll
// timeout when it gives a silent device up, and one firmware upgrade. What
// the device saw is read back from the emulator's log.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "browser/browse.h"
#include "browser/browse_state.h"
#include "config/kq642/fm_kq642.h"
#include "link/state/link_state.h"
#include "shell/display_text.h"
#include "shell/message_form.h"
#include "tests/e2e/program_lab.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace e2e {
namespace {

using Record = std::map<std::string, std::string>;

constexpr const char* kStation = "02:4b:51:00:00:11";
constexpr const char* kAccessPoint = "02:4b:51:00:00:12";

// Tree walk positions.
constexpr int kStationApBrowser = 7;
constexpr int kApUpgrade = 10;

// A KQ642 station with three access points around it (open, with the
// privacy bit, WPA), and a KQ642 access point with room for 3000 bytes of
// image. Take-overs and restarts are quick.
std::string OperationsLab() {
  const std::string quick = " boot_ms=200 fw_takeover_ms=100 iface=@0";
  std::string lab =
      DeviceLine(kStation, "model=KQ642 role=2 name=station scan_ms=100 join_ms=100" + quick) +
      DeviceLine(kAccessPoint, "model=KQ642 role=1 name=access-point img_room=3000" + quick);
  const std::string neighbour = std::string("neigh dev=") + kStation;
  lab += neighbour + " bssid=02:4b:51:00:01:01 essid=open ch=6 signal=72 cap=0x0001\n";
  lab += neighbour + " bssid=02:4b:51:00:01:02 essid=keyed ch=11 signal=40 cap=0x0011\n";
  lab += neighbour + " bssid=02:4b:51:00:01:03 essid=corp ch=1 signal=60 cap=0x0001 sec=2\n";
  return lab;
}

class Kq642OperationsE2E : public ProgramLabTest {
 protected:
  void SetUp() override {
    ProgramLabTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(folder_.isValid());
    StartProgramInLab(OperationsLab());
  }

  static config::TfmKQ642& Window() { return *config::fmKQ642; }

  // Selects the page of that tree walk position as a click does.
  static void ShowPage(int walkPosition) { ShowPageOf(Window().PageTree(), walkPosition); }

  QTemporaryDir folder_;
};

TEST_F(Kq642OperationsE2E, JoinGoesAheadForEveryAccessPointAndNamesTheKeyItNeeds) {
  struct Case {
    int row;
    uint8_t storedSecurity;  // 1 Disable, 2 WEP40, 4 WPA-PSK
    bool notice;
  };
  const Case cases[] = {
      {0, 1, false},  // open access point, no security on the station
      {1, 1, true},   // the access point has the privacy bit
      {0, 2, true},   // the station uses a key
      {2, 4, true},   // WPA: joined like any other
  };
  OpenAndRun("station", "admin", [&](vcl::TForm&) {
    ShowPage(kStationApBrowser);
    vcl::testing::UserClick(Window().btnRefresh);
    vcl::TListItems* rows = Window().lvwApBrowser->Items();
    ASSERT_EQ(rows->Count(), 3);
    QStringList capabilities;
    for (int i = 0; i < rows->Count(); ++i) capabilities << rows->Item(i)->SubItems()->Strings(4);
    EXPECT_EQ(capabilities, (QStringList{" AP,WEP Off", " AP,WEP On", " AP,WPA PSK"}));

    for (const Case& c : cases) {
      const QString essid = rows->Item(c.row)->SubItems()->Strings(0);
      ShowPage(kStationApBrowser);
      devlink::DeviceSettings.security = c.storedSecurity;
      vcl::testing::UserSelectRow(Window().lvwApBrowser, c.row);
      if (c.notice) ThenMessageResult();
      const size_t before = shown_.size();
      const unsigned long long mark = Emulator().LogMark();
      vcl::testing::UserClick(Window().btnConnect);
      const std::string label = essid.toStdString() + " " + std::to_string(c.storedSecurity);
      const QStringList expected =
          c.notice ? QStringList{Text("MSG_APENCRYPTED") + '\n' + Text("MSG_ENTERWEPKEY")}
                   : QStringList{};
      EXPECT_EQ(TextsSince(before), expected) << label;
      EXPECT_EQ(Window().gbxConfEncry->Visible(), c.notice) << label;
      EXPECT_EQ(Window().gbxStatApBrowser->Visible(), !c.notice) << label;
      std::vector<std::string> join = Received(kStation, mark, {"4", "6", "20"});
      join.resize(std::min<size_t>(join.size(), 4));
      EXPECT_EQ(join, (std::vector<std::string>{"4", "6", "20:0x0400", "20:0x1003"})) << label;
      EXPECT_EQ(Window().edtESSID->Text(), essid) << label;
      EXPECT_EQ(QString::fromLatin1(devlink::DeviceSettings.essid), essid) << label;
      EXPECT_EQ(Window().HeartTimer->Tag(), 2) << label;
      EXPECT_TRUE(Window().HeartTimer->Enabled()) << label;
      EXPECT_EQ(browser::OperationInProgress, 0) << label;
    }
  });
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq642OperationsE2E, HeartbeatWaitsThreeSecondsForEachPollThenGivesASilentDeviceUp) {
  bool givenUp = false;
  OpenAndRun("station", "admin", [&](vcl::TForm& window) {
    const unsigned long long mark = Emulator().LogMark();
    Emulator().Must(std::string("fault add dev=") + kStation + " type=2 drop=1 count=always");
    givenUp = PumpUntil([&] { return window.ModalResult() != vcl::mrNone; }, 30000);
    EXPECT_EQ(Window().SessionOpen, 0);
    EXPECT_EQ(browser::OperationInProgress, 0);
    EXPECT_TRUE(browser::fmBrowse->LIAPP_Timer->Enabled()) << "a new search follows";
    std::vector<Record> dropped;
    for (const Record& record :
         Emulator().Log(std::string("dir=rx type=2 dev=") + kStation, mark)) {
      if (record.at("action").rfind("dropped", 0) == 0) dropped.push_back(record);
    }
    ASSERT_GE(dropped.size(), 2u);
    // Lower bound only: a loaded machine may make every wait longer.
    EXPECT_GT(std::stol(dropped[1].at("t")) - std::stol(dropped[0].at("t")), 2500);
  });
  EXPECT_TRUE(givenUp);
  Emulator().Must("fault clear");
}

TEST_F(Kq642OperationsE2E, FirmwareGoesIntoTheDeviceThenItRestartsAndTheWindowCloses) {
  QByteArray image(2049, '\0');
  for (int i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 + i / 256);
  QFile file(folder_.filePath("ap.img"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(image);
  file.close();
  unsigned long long mark = 0;
  size_t before = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm& window) {
    ShowPage(kApUpgrade);
    ASSERT_TRUE(Window().gbxFwUpgrade->Visible());
    Window().edtFileDIR->SetText(file.fileName());
    ThenMessageResult();  // the question
    ThenMessageResult();  // the notice
    before = shown_.size();
    mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().bbnGo);
    EXPECT_NE(window.ModalResult(), vcl::mrNone) << "the window closes";
    EXPECT_EQ(Window().SessionOpen, 0);
    EXPECT_TRUE(Window().edtFileDIR->Text().isEmpty());
    EXPECT_EQ(Window().bbnGo->Caption(), Text("BTN_GO"));
    EXPECT_TRUE(Window().bbnGo->Enabled());
    EXPECT_EQ(Window().pbrUpgrade->Position(), 0);
    EXPECT_EQ(Window().HeartTimer->Tag(), 5);
    EXPECT_TRUE(browser::fmBrowse->LIAPP_Timer->Enabled()) << "a new search follows";
  });
  EXPECT_EQ(TextsSince(before), (QStringList{Text("MSG_DEFAULT") + '\n' + Text("MSG_ASURE"),
                                             Text("MSG_UPAS") + '\n' + Text("MSG_RPAS")}));
  EXPECT_EQ(Received(kAccessPoint, mark, {"8", "10", "14", "20"}),
            (std::vector<std::string>{"8", "14", "14", "14", "10", "20:0x0200", "20:0x0100"}));
  const kqemu::ControlReply written =
      Emulator().Must(std::string("file dev=") + kAccessPoint + " name=ap.img hex=1");
  EXPECT_EQ(written.Get("hex"), image.toHex().toStdString());
}

}  // namespace
}  // namespace e2e
