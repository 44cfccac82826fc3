// The device operations of the KQ640 window as a user runs them against the
// emulated devices: firmware upgrade, settings file save and load, site
// survey and join, the heartbeat and the station list. What the device saw
// is read back from the emulator's log.
#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "browser/browse.h"
#include "browser/browse_state.h"
#include "config/kq640/fm_kq640plus.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "shell/cw32y_system.h"
#include "shell/display_text.h"
#include "shell/message_form.h"
#include "tests/e2e/program_lab.h"
#include "tools/emulator/core/bytes.h"
#include "tools/emulator/core/config_file.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace e2e {
namespace {

using Record = std::map<std::string, std::string>;

constexpr const char* kStation = "02:4b:51:00:00:01";
constexpr const char* kAccessPoint = "02:4b:51:00:00:02";
constexpr const char* kWdsPoint = "02:4b:51:00:00:03";

// Tree walk positions.
constexpr int kStationApBrowser = 10;
// These two are used with the window of the access point, and the position above with that of the
// station. The pages in the tree depend on the device, so a position must not be used for another
// one.
constexpr int kApSettingsFile = 8;
constexpr int kApUpgrade = 15;

// A station with four access points around it (one of them ad hoc, one
// with WPA), an access point with room for 3000 bytes of image and a
// settings file of 3000 bytes, and an access point with two stations, one
// of them over WDS. Takeovers and restarts are quick.
std::string OperationsLab() {
  // Appended to all three devices, so none of them holds up a test with a long boot or takeover.
  const std::string quick = " boot_ms=200 fw_takeover_ms=100 cfg_takeover_ms=100 iface=@0";
  std::string lab =
      DeviceLine(kStation, "model=KQ640 name=station scan_ms=100 join_ms=100" + quick) +
      DeviceLine(
          kAccessPoint,
          "model=KQ640+ name=access-point img_room=3000 cfg_size=3000 cfg_room=4096" + quick) +
      DeviceLine(kWdsPoint, "model=KQ640S+ name=wds-point" + quick);
  // The order of these lines matters: the tests expect the rows of the survey in it, and the ad
  // hoc network is entry 2 when counted from zero.
  const std::string neighbour = std::string("neigh dev=") + kStation;
  lab += neighbour + " bssid=02:4b:51:00:01:01 essid=office ch=6 signal=72 cap=0x0011\n";
  lab += neighbour + " bssid=02:4b:51:00:01:02 essid=lab ch=11 signal=40 cap=0x0001\n";
  lab += neighbour + " bssid=02:4b:51:00:01:03 essid=adhoc ch=3 signal=20 cap=0x0002\n";
  lab += neighbour + " bssid=02:4b:51:00:01:04 essid=corp ch=1 signal=60 cap=0x0011 sec=2\n";
  lab += std::string("station dev=") + kWdsPoint + " mac=02:4b:51:00:02:01\n";
  // The flags of this second station show in the list as "wds Connect" and as dashes in the last
  // column, where the first one has "Connect" and "11g".
  lab += std::string("station dev=") + kWdsPoint + " mac=02:4b:51:00:02:02 b=1 wds=1\n";
  return lab;
}

// The second term shifts the values by one every 256 bytes, so blocks of 1024 bytes differ from
// each other: the one at offset 0 starts with 0, the one at 1024 with 4. Swapped or repeated
// blocks are noticed that way.
QByteArray Pattern(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 256);
  return bytes;
}

// Tests queue the answers to messages and files, take a log mark, click, and then compare the
// messages, the state of the window and the device's log since the mark. The helpers below read
// that log or prepare files and faults for it.
class Kq640OperationsE2E : public ProgramLabTest {
 protected:
  void SetUp() override {
    ProgramLabTest::SetUp();
    if (IsSkipped()) return;
    // A failure here ends SetUp, and the test body is then not run, so no test works with paths in
    // a folder that does not exist.
    ASSERT_TRUE(folder_.isValid());
    StartProgramInLab(OperationsLab());
  }

  // Dereferences the global pointer without a check, so it may be called only while the window
  // object exists.
  static config::TfmKQ640Plus& Window() { return *config::fmKQ640Plus; }

  // Selects the page of that tree walk position as a click does.
  static void ShowPage(int walkPosition) { ShowPageOf(Window().PageTree(), walkPosition); }

  // The offset and length of every block request of that type since the mark.
  std::vector<std::pair<int, int>> Blocks(const char* device, const char* type,
                                          unsigned long long since) {
    // Type 14 requests write to the device and type 12 requests read from it. Repeated requests
    // stay in the list, which is how the tests see a block being sent again.
    std::vector<std::pair<int, int>> blocks;
    for (const Record& record :
         Emulator().Log(std::string("dir=rx type=") + type + " dev=" + device, since)) {
      blocks.push_back({std::stoi(record.at("offset")), std::stoi(record.at("length"))});
    }
    return blocks;
  }
  // The data bytes of the read replies since the mark, each at its offset.
  QByteArray ReadReplyData(const char* device, unsigned long long since) {
    // Rebuilds the file from what went over the wire, independent of what the program did with it.
    // A block of 1024 bytes at offset 1024 is taken from frame bytes 43 to 1066 and put at 1024 to
    // 2047.
    QByteArray file;
    for (const Record& record :
         Emulator().Log(std::string("dir=tx type=13 dev=") + device, since)) {
      const std::optional<kqemu::Bytes> frame = kqemu::FromHex(record.at("hex"));
      const int offset = std::stoi(record.at("offset"));
      const int length = std::stoi(record.at("length"));
      // Ethernet header, packet header, then session, handle, status,
      // length and offset before the data.
      const size_t at = 14 + 17 + 12;
      // A frame that cannot be decoded or is shorter than its stated length gives an empty result,
      // so the comparison with the saved file fails instead of reading past the end.
      if (!frame || frame->size() < at + length) return {};
      if (file.size() < offset + length) file.resize(offset + length);
      std::copy(frame->begin() + at, frame->begin() + at + length, file.begin() + offset);
    }
    return file;
  }

  // The file is closed when the object goes out of scope at the return, so its bytes are on disk
  // before the program under test opens the path.
  QString PutFile(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  // A file that cannot be opened gives a marker text, so that it is not mistaken for an empty one.
  QByteArray Contents(const QString& name) const {
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  void Fault(const std::string& rule) { Emulator().Must("fault add " + rule); }
  std::string Element(const char* device, int tag, const char* map) {
    return Emulator()
        .Must(std::string("elem? dev=") + device + " tag=" + std::to_string(tag) + " map=" + map)
        .Get("hex");
  }

  // Runs the message loop for that long.
  void Pump(int milliseconds) {
    // The condition does not come true, so the loop runs for the whole time and timers such as the
    // heartbeat keep firing.
    PumpUntil([] { return false; }, milliseconds);
  }

  // Removed together with its files when the fixture is destroyed, so each test starts with an
  // empty folder and may check its complete listing.
  QTemporaryDir folder_;
};

TEST_F(Kq640OperationsE2E, FirmwareGoesInAscendingBlocksClosedBeforeTheTakeOverThenRestart) {
  // Two full blocks of 1024 and one byte more, so the last block has the smallest possible length.
  const QByteArray image = Pattern(2049);
  const QString path = PutFile("ap.img", image);
  // Block answers slower than a read slice of the reply wait, so the
  // progress on Go can be watched while messages are processed.
  Fault(std::string("dev=") + kAccessPoint + " type=14 delay=150 count=always");
  QStringList captions;
  QTimer sampler;
  // Fires in the message loop that the upgrade keeps running during the click. A caption is added
  // when it differs from the last one, so the list holds the steps of the progress in their order.
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (config::fmKQ640Plus == nullptr) return;
    const QString caption = Window().bbnGo->Caption();
    if (captions.isEmpty() || captions.back() != caption) captions << caption;
  });
  unsigned long long mark = 0;
  size_t before = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm& window) {
    ShowPage(kApUpgrade);
    Window().edtFileDIR->SetText(path);
    ThenMessageResult();  // the question
    ThenMessageResult();  // the notice
    // Messages of opening the window are already in shown_. From this index on there are only
    // those of the upgrade.
    before = shown_.size();
    mark = Emulator().LogMark();
    sampler.start(5);
    vcl::testing::UserClick(Window().bbnGo);
    sampler.stop();
    EXPECT_NE(window.ModalResult(), vcl::mrNone) << "the window closes";
    EXPECT_EQ(Window().SessionOpen, 0);
    EXPECT_TRUE(Window().edtFileDIR->Text().isEmpty());
    EXPECT_EQ(Window().bbnGo->Caption(), Text("BTN_GO"));
    EXPECT_EQ(Window().pbrUpgrade->Position(), 0);
    EXPECT_TRUE(browser::fmBrowse->LIAPP_Timer->Enabled()) << "a new search follows";
    EXPECT_EQ(browser::OperationInProgress, 0);
  });
  EXPECT_EQ(TextsSince(before), (QStringList{Text("MSG_DEFAULT") + '\n' + Text("MSG_ASURE"),
                                             Text("MSG_UPAS") + '\n' + Text("MSG_RPAS")}));
  // The list is limited to the types named here, and commands appear without their form. Type 8
  // opens the file and 10 closes it; the close must come before command 0x0200 takes the image
  // over, and the restart comes last.
  EXPECT_EQ(Received(kAccessPoint, mark, {"8", "10", "14", "20"}),
            (std::vector<std::string>{"8", "14", "14", "14", "10", "20:0x0200", "20:0x0100"}));
  EXPECT_EQ(Blocks(kAccessPoint, "14", mark),
            (std::vector<std::pair<int, int>>{{0, 1024}, {1024, 1024}, {2048, 1}}));
  // The device keeps the image under the bare file name, without the folder it was chosen from.
  const kqemu::ControlReply written =
      Emulator().Must(std::string("file dev=") + kAccessPoint + " name=ap.img hex=1");
  EXPECT_EQ(written.Get("hex"), image.toHex().toStdString());
  // The percentage is cut, not rounded: 1024 of 2049 bytes are 49.98 percent and show as 49%, and
  // 2048 of 2049 show as 99%.
  for (const char* percent : {"49%", "99%", "100%"}) {
    EXPECT_TRUE(captions.contains(percent))
        << percent << " in " << captions.join(' ').toStdString();
  }
  EXPECT_LT(captions.indexOf("49%"), captions.indexOf("99%"));
}

TEST_F(Kq640OperationsE2E, ImageLargerThanTheRoomIsRefusedBeforeAnyBlockOneAsLargeIsTaken) {
  OpenAndRun("access-point", "admin", [&](vcl::TForm& window) {
    ShowPage(kApUpgrade);
    // One byte more than the 3000 the lab gives this device as room for an image.
    Window().edtFileDIR->SetText(PutFile("big.img", Pattern(3001)));
    ThenMessageResult();
    ThenMessageResult();
    size_t before = shown_.size();
    unsigned long long mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().bbnGo);
    // The first new message is the question, so the comparison starts one entry later.
    EXPECT_EQ(TextsSince(before + 1), QStringList{Text("MSG_OVERFLOW")});
    // The room is known once the file has been opened, so an open and a close are expected, with
    // no block between them.
    EXPECT_EQ(Received(kAccessPoint, mark, {"8", "10", "14", "20"}),
              (std::vector<std::string>{"8", "10"}));
    EXPECT_EQ(window.ModalResult(), vcl::mrNone) << "the window stays";
    EXPECT_TRUE(Window().bbnGo->Enabled());
    EXPECT_TRUE(Window().HeartTimer->Enabled());
    EXPECT_EQ(Window().HeartTimer->Tag(), 5);
    EXPECT_EQ(browser::OperationInProgress, 0);

    // The second attempt runs in the same window, which shows that the refusal left it usable. The
    // image fills the room exactly: 1024 + 1024 + 952 = 3000.
    Window().edtFileDIR->SetText(PutFile("fits.img", Pattern(3000)));
    ThenMessageResult();
    ThenMessageResult();
    mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().bbnGo);
    EXPECT_EQ(Blocks(kAccessPoint, "14", mark),
              (std::vector<std::pair<int, int>>{{0, 1024}, {1024, 1024}, {2048, 952}}));
    EXPECT_NE(window.ModalResult(), vcl::mrNone);
  });
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640OperationsE2E, RefusedImagesShowTheStoreResultAndKeepTheWindow) {
  struct Case {
    const char* answer;
    const char* storeResult;
  };
  const Case cases[] = {{"0201", "CMD_STORE_BAD"}, {"0202", "CMD_STORE_WRONG"}};
  OpenAndRun("access-point", "admin", [&](vcl::TForm& window) {
    ShowPage(kApUpgrade);
    Window().edtFileDIR->SetText(PutFile("ap.img", Pattern(100)));
    // Both refusals run in one window, and the path is set once before the loop. The second round
    // depends on the first one leaving the path in the field.
    for (const Case& c : cases) {
      Fault(std::string("dev=") + kAccessPoint + " cmd=0x0200 data=" + c.answer + " count=1");
      // Three messages are to be answered: the question, the result of the store and the general
      // failure text after it.
      ThenMessageResult();
      ThenMessageResult();
      ThenMessageResult();
      const size_t before = shown_.size();
      const unsigned long long mark = Emulator().LogMark();
      vcl::testing::UserClick(Window().bbnGo);
      EXPECT_EQ(TextsSince(before + 1), (QStringList{Text(c.storeResult), Text("MSG_UXPAS")}))
          << c.answer;
      // All blocks were accepted and the takeover is what fails, so command 0x0100 must not
      // follow.
      EXPECT_EQ(Received(kAccessPoint, mark, {"20"}), std::vector<std::string>{"20:0x0200"})
          << "no restart";
      EXPECT_EQ(window.ModalResult(), vcl::mrNone);
      EXPECT_EQ(Window().SessionOpen, 1);
      EXPECT_EQ(Window().edtFileDIR->Text(), folder_.filePath("ap.img"));
      EXPECT_TRUE(Window().HeartTimer->Enabled());
    }
  });
}

TEST_F(Kq640OperationsE2E, BlockRefusedForItsSessionIsWrittenAgainAfterNewLoginsThreeAtMost) {
  OpenAndRun("access-point", "admin", [&](vcl::TForm& window) {
    ShowPage(kApUpgrade);
    Window().edtFileDIR->SetText(PutFile("ap.img", Pattern(2000)));

    // Every block is refused with status 6, so the program has to give up by itself. It writes the
    // block, then logs in and writes it again three times, which makes four writes and three
    // logins before it closes the file.
    Fault(std::string("dev=") + kAccessPoint + " type=14 status=6 count=always");
    ThenMessageResult();
    ThenMessageResult();
    size_t before = shown_.size();
    unsigned long long mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().bbnGo);
    EXPECT_EQ(Received(kAccessPoint, mark, {"4", "10", "14", "20"}),
              (std::vector<std::string>{"14", "4", "14", "4", "14", "4", "14", "10"}));
    ASSERT_EQ(shown_.size(), before + 2);
    EXPECT_EQ(shown_.back().text, Text("MSG_RESULT07"));
    EXPECT_EQ(shown_.back().caption, Text("MSG_STRING09"));
    EXPECT_EQ(window.ModalResult(), vcl::mrNone);
    EXPECT_EQ(Window().bbnGo->Caption(), Text("BTN_GO"));

    // The rule above has no limit and would still refuse the blocks of the next attempt.
    Emulator().Must("fault clear");
    Fault(std::string("dev=") + kAccessPoint + " type=14 status=6 count=1");
    ThenMessageResult();
    ThenMessageResult();
    mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().bbnGo);
    EXPECT_EQ(Received(kAccessPoint, mark, {"4", "14"}),
              (std::vector<std::string>{"14", "4", "14", "14"}));
    // The refused block is repeated at its own offset and the transfer goes on from there, without
    // starting over. The rest is 2000 - 1024 = 976 bytes.
    EXPECT_EQ(Blocks(kAccessPoint, "14", mark),
              (std::vector<std::pair<int, int>>{{0, 1024}, {0, 1024}, {1024, 976}}));
    EXPECT_NE(window.ModalResult(), vcl::mrNone);
  });
}

TEST_F(Kq640OperationsE2E, SaveCopiesTheDevicesSettingsFileByteForByte) {
  unsigned long long mark = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm& window) {
    ShowPage(kApSettingsFile);
    script_.ThenFile(folder_.filePath("saved"));
    // A save asks no question, so there is one message to answer, the result.
    ThenMessageResult();
    const size_t before = shown_.size();
    mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().btnSaveSettings);
    EXPECT_EQ(TextsSince(before), QStringList{Text("MSG_CDPAS")});
    EXPECT_EQ(window.ModalResult(), vcl::mrNone);
    EXPECT_TRUE(Window().HeartTimer->Enabled());
    EXPECT_EQ(Window().HeartTimer->Tag(), 0);
    EXPECT_TRUE(Window().btnSaveSettings->Enabled());
    EXPECT_EQ(Window().pbrParameterLog->Position(), 0);
  });
  // The save logs in first, then reads the 3000 bytes between the open and the close.
  EXPECT_EQ(Received(kAccessPoint, mark, {"4", "8", "10", "12"}),
            (std::vector<std::string>{"4", "8", "12", "12", "12", "10"}));
  EXPECT_EQ(Blocks(kAccessPoint, "12", mark),
            (std::vector<std::pair<int, int>>{{0, 1024}, {1024, 1024}, {2048, 952}}));
  // The dialog adds the extension to a name typed without one.
  const QByteArray saved = Contents("saved.cfg");
  ASSERT_EQ(saved.size(), 3000);
  // The saved file is compared with the data of the replies. Parsing it below then checks that
  // these bytes form a valid settings file for this model, which the comparison alone would not
  // show.
  EXPECT_EQ(saved, ReadReplyData(kAccessPoint, mark));
  kqemu::ElementMap parsed;
  EXPECT_EQ(kqemu::ParseConfig(kqemu::Bytes(saved.begin(), saved.end()), "KQ640+", parsed),
            kqemu::ConfigCheck::kOk);
  // No other file may remain in the folder, such as one used while the data was arriving.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"saved.cfg"});
}

TEST_F(Kq640OperationsE2E, FailedSaveLeavesTheChosenFileAsItWas) {
  // The chosen file exists beforehand, so the test can tell whether a failed transfer touches it.
  const QString path = PutFile("ap.cfg", "the settings saved last week");
  unsigned long long mark = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    ShowPage(kApSettingsFile);
    // The second block comes back longer than asked, also when asked again.
    Fault(std::string("dev=") + kAccessPoint + " type=12 nth=2 length=+1 count=1");
    // The block that is asked for again counts as the third request of this type, so it needs a
    // rule of its own.
    Fault(std::string("dev=") + kAccessPoint + " type=12 nth=3 length=+1 count=1");
    script_.ThenFile(path);
    ThenMessageResult();
    mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().btnSaveSettings);
    EXPECT_EQ(shown_.back().caption, Text("MSG_STRING08"));
    EXPECT_EQ(shown_.back().text, Text("MSG_RESULT09"));
    EXPECT_TRUE(Window().HeartTimer->Enabled());
  });
  // The second block is asked for twice at the same offset, and the third is not asked for after
  // that.
  EXPECT_EQ(Blocks(kAccessPoint, "12", mark),
            (std::vector<std::pair<int, int>>{{0, 1024}, {1024, 1024}, {1024, 1024}}));
  // The file on the device is closed after a failed read as well, and closed once.
  EXPECT_EQ(Received(kAccessPoint, mark, {"10"}), std::vector<std::string>{"10"});
  EXPECT_EQ(Contents("ap.cfg"), "the settings saved last week");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"ap.cfg"});
}

TEST_F(Kq640OperationsE2E, SaveThatCannotBeWrittenWholeIsReportedAndLeavesNoFile) {
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    ShowPage(kApSettingsFile);
    script_.ThenFile(folder_.filePath("ap.cfg"));
    ThenMessageResult();
    // The disk takes 2000 bytes of a file, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for the whole process, so the old one is kept and put back right after the
    // click. Lowering just the soft limit makes that possible without special rights.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Less than the 3000 bytes to be saved, so the write fails in the middle. With the signal
    // ignored, the write returns an error; otherwise the signal would end the test process.
    small.rlim_cur = 2000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    vcl::testing::UserClick(Window().btnSaveSettings);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(shown_.back().text, Text("MSG_OPENFAIL")) << "not reported as saved";
    EXPECT_TRUE(Window().HeartTimer->Enabled());
  });
  // Neither the chosen name nor a partly written file may be left.
  EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Kq640OperationsE2E, LoadTakesTheFileOverWhileApCfgIsStillOpenThenRestarts) {
  // Read before anything is changed. The same value must be stored again after the load, which
  // proves that the contents of the file took effect.
  const std::string storedEssid = Element(kAccessPoint, 20, "stored");
  unsigned long long mark = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm& window) {
    ShowPage(kApSettingsFile);
    // The file to load is made by a save in the same window, so it is one this device accepts.
    script_.ThenFile(folder_.filePath("saved.cfg"));
    ThenMessageResult();
    vcl::testing::UserClick(Window().btnSaveSettings);
    // Changed on the device after the save; the load puts it back.
    Emulator().Must(std::string("elem dev=") + kAccessPoint + " tag=20 hex=6368616e676564 map=all");

    Window().edtLoadDir->SetText(folder_.filePath("saved.cfg"));
    ThenMessageResult();
    // Taken after the save, whose message is already in shown_, so that just the load's message is
    // compared.
    const size_t before = shown_.size();
    mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().btnLoadSettings);
    EXPECT_EQ(TextsSince(before), QStringList{Text("MSG_CDPAS") + '\n' + Text("MSG_RPAS")});
    EXPECT_NE(window.ModalResult(), vcl::mrNone) << "the window closes";
    EXPECT_EQ(Window().SessionOpen, 0);
    EXPECT_TRUE(browser::fmBrowse->LIAPP_Timer->Enabled());
    EXPECT_EQ(devlink::GetReplyTimeout(), 300) << "the load's timeout is put back";
    EXPECT_EQ(Window().pbrParameterLog->Position(), 0);
  });
  // Type 10 is among the types asked for but does not occur: the settings file is still open when
  // command 0x0500 takes it over. The firmware upgrade closes its file first.
  EXPECT_EQ(Received(kAccessPoint, mark, {"4", "8", "10", "14", "20"}),
            (std::vector<std::string>{"4", "8", "14", "14", "14", "20:0x0500", "20:0x0100"}));
  EXPECT_EQ(Blocks(kAccessPoint, "14", mark),
            (std::vector<std::pair<int, int>>{{0, 1024}, {1024, 1024}, {2048, 952}}));
  EXPECT_EQ(Element(kAccessPoint, 20, "stored"), storedEssid);
}

TEST_F(Kq640OperationsE2E, LoadRefusalsKeepTheWindowAndItsHeartbeat) {
  struct Case {
    QByteArray file;
    const char* message;
    std::vector<std::string> received;
  };
  // The first file fits and is written in one block, so it is refused at the takeover and no
  // restart follows. The second is one byte over the room of 4096, and the third is empty; both
  // end after the open with a close and without a block.
  const Case cases[] = {
      {"not a settings file", "MSG_CXPAS", {"8", "14", "20:0x0500"}},
      {Pattern(4097), "MSG_OVERFLOW", {"8", "10"}},
      {QByteArray(), "MSG_XFILESIZEEMPTY", {"8", "10"}},
  };
  OpenAndRun("access-point", "admin", [&](vcl::TForm& window) {
    ShowPage(kApSettingsFile);
    // All files are tried in the same window, so each round also shows that the refusal before it
    // left the window usable.
    for (const Case& c : cases) {
      Window().edtLoadDir->SetText(PutFile("settings.cfg", c.file));
      ThenMessageResult();
      const size_t before = shown_.size();
      const unsigned long long mark = Emulator().LogMark();
      vcl::testing::UserClick(Window().btnLoadSettings);
      EXPECT_EQ(TextsSince(before), QStringList{Text(c.message)}) << c.message;
      EXPECT_EQ(Received(kAccessPoint, mark, {"8", "10", "14", "20"}), c.received) << c.message;
      EXPECT_EQ(window.ModalResult(), vcl::mrNone) << c.message;
      EXPECT_TRUE(Window().HeartTimer->Enabled()) << c.message;
      EXPECT_TRUE(Window().btnLoadSettings->Enabled()) << c.message;
      EXPECT_EQ(browser::OperationInProgress, 0) << c.message;
    }
  });
}

TEST_F(Kq640OperationsE2E, SurveyListsTheNetworkTypeAndAJoinSetsTheEssidAppliesAndJoins) {
  unsigned long long mark = 0;
  std::vector<Record> polls;
  OpenAndRun("station", "admin", [&](vcl::TForm&) {
    ShowPage(kStationApBrowser);
    vcl::testing::UserClick(Window().btnRefresh);
    vcl::TListItems* rows = Window().lvwApBrowser->Items();
    QStringList essids;
    // The first sub-item is the ESSID; the caption of a row holds the address of the access point
    // without separators.
    for (int i = 0; i < rows->Count(); ++i) essids << rows->Item(i)->SubItems()->Strings(0);
    EXPECT_EQ(essids, (QStringList{"office", "lab", "corp"})) << "the ad hoc one is not listed";
    ASSERT_EQ(rows->Count(), 3);
    EXPECT_EQ(rows->Item(1)->Caption(), "024b51000102");
    // The columns are ESSID, channel, signal, rates and type. The signal of 40 given in the lab
    // shows as 50% here.
    EXPECT_EQ(rows->Item(1)->SubItems()->List(),
              (QStringList{"lab", "11", " 50%", "1,2,5.5,11", " AP,WEP Off"}));
    EXPECT_EQ(rows->Item(2)->SubItems()->Strings(4), " AP,WPA");

    // Row 1 is "lab", the second in the list checked above.
    vcl::testing::UserSelectRow(Window().lvwApBrowser, 1);
    ThenMessageResult();
    mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().btnConnect);
    EXPECT_EQ(Window().edtESSID->Text(), "lab");
    // The ESSID has to reach the shared device settings as well as the edit field; a refused join
    // leaves it out of them.
    EXPECT_STREQ(devlink::DeviceSettings.essid, "lab");
    EXPECT_EQ(Window().lblConfStatusText->Caption(), Text("SM_SCAN"));
    EXPECT_EQ(Window().lblLinkquanlitytext->Caption(), "0%");
    EXPECT_TRUE(Window().gbxConfGen->Visible()) << "the General page shows";
    EXPECT_EQ(Window().HeartTimer->Tag(), 2);

    // The heartbeat skips a tick, polls 3 s later, then every second.
    PumpUntil([&] { return Emulator().Log("dir=rx type=2", mark).size() >= 2; }, 9000);
    // Fetched again after the wait, so the two polls whose times are compared below are in the
    // list.
    polls = Emulator().Log("dir=rx type=2", mark);
    EXPECT_EQ(Window().lblConfStatusText->Caption(), Text("SM_CONNECT"));
  });
  // The heartbeat's own login may follow.
  std::vector<std::string> join = Received(kStation, mark, {"4", "6", "20"});
  // Cut to four at most. A plain resize to 4 would fill a shorter list with empty strings.
  join.resize(std::min<size_t>(join.size(), 4));
  EXPECT_EQ(join, (std::vector<std::string>{"4", "6", "20:0x0400", "20:0x1003"}));
  const auto commands = Emulator().Log(std::string("dir=rx type=20 dev=") + kStation, mark);
  ASSERT_EQ(commands.size(), 2u);
  // The apply before the join is the short form, without a store. The second command is the join
  // itself, and its time is the start for the measurement below.
  EXPECT_EQ(commands[0].at("form"), "2");
  ASSERT_GE(polls.size(), 2u);
  // Times in the log are in milliseconds. The limits lie below the nominal times, as a poll every
  // 1000 ms is checked with more than 800.
  const long joined = std::stol(commands[1].at("t"));
  const long first = std::stol(polls[0].at("t"));
  const long second = std::stol(polls[1].at("t"));
  // Lower bounds only: a loaded machine may make every tick later.
  EXPECT_GT(first - joined, 3500);
  EXPECT_GT(second - first, 800);
}

TEST_F(Kq640OperationsE2E, JoinRefusedForItsSessionEndsAfterThreeRounds) {
  OpenAndRun("station", "admin", [&](vcl::TForm&) {
    ShowPage(kStationApBrowser);
    vcl::testing::UserClick(Window().btnRefresh);
    vcl::testing::UserSelectRow(Window().lvwApBrowser, 1);
    // Added after the survey, so that the list is filled normally and the refusals meet the join
    // alone.
    Fault(std::string("dev=") + kStation + " type=6 status=6 count=always");
    ThenMessageResult();  // the question
    ThenMessageResult();  // the failure
    const unsigned long long mark = Emulator().LogMark();
    vcl::testing::UserClick(Window().btnConnect);
    std::vector<std::string> join = Received(kStation, mark, {"4", "6", "20"});
    // One entry more than the three rounds of login and set make, so that a fourth round or an
    // apply command would still show.
    join.resize(std::min<size_t>(join.size(), 7));
    EXPECT_EQ(join, (std::vector<std::string>{"4", "6", "4", "6", "4", "6"}))
        << "no apply, no join";
    EXPECT_EQ(shown_.back().caption, Text("MSG_STRING05"));
    EXPECT_EQ(shown_.back().text, Text("MSG_RESULT07"));
    EXPECT_STREQ(devlink::DeviceSettings.essid, "");
    EXPECT_TRUE(Window().HeartTimer->Enabled());
    EXPECT_EQ(Window().HeartTimer->Tag(), 1) << "left as the survey set it";
    EXPECT_TRUE(Window().lvwApBrowser->Enabled());
    EXPECT_TRUE(Window().btnRefresh->Enabled());
    EXPECT_EQ(browser::OperationInProgress, 0);
  });
}

TEST_F(Kq640OperationsE2E, AdHocStationListsOnlyAdHocNetworks) {
  // Changed in all maps before the window is opened, so the window finds the station in ad hoc
  // mode from the start.
  Emulator().Must(std::string("elem dev=") + kStation + " tag=19 hex=02 map=all");
  OpenAndRun("station", "admin", [&](vcl::TForm&) {
    ShowPage(kStationApBrowser);
    vcl::testing::UserClick(Window().btnRefresh);
    vcl::TListItems* rows = Window().lvwApBrowser->Items();
    ASSERT_EQ(rows->Count(), 1);
    EXPECT_EQ(rows->Item(0)->SubItems()->Strings(0), "adhoc");
    EXPECT_EQ(rows->Item(0)->SubItems()->Strings(4), " Ad Hoc,WEP Off");
    // Row 0 of the list stands for entry 2 of the survey, the third network in the lab. Rows and
    // entries have different numbers as soon as networks are left out, so this table connects
    // them.
    EXPECT_EQ(Window().ApRowEntry[0], 2);
  });
}

TEST_F(Kq640OperationsE2E, HeartbeatGivesUpADeviceThatFallsSilentOrChangesItsMode) {
  struct Case {
    std::string change;
    std::string undo;
  };
  // The first change takes the device off the net, the second changes its running mode while it
  // still answers. Each has its reverse, because both rounds use the same station.
  const Case cases[] = {
      {std::string("set dev=") + kStation + " present=0",
       std::string("set dev=") + kStation + " present=1"},
      {std::string("elem dev=") + kStation + " tag=18 hex=01 map=running",
       std::string("elem dev=") + kStation + " tag=18 hex=02 map=running"},
  };
  for (const Case& c : cases) {
    bool givenUp = false;
    OpenAndRun("station", "admin", [&](vcl::TForm& window) {
      Emulator().Must(c.change);
      // Nothing is clicked here: the heartbeat has to notice the change and close the window by
      // itself, within 15 seconds.
      givenUp = PumpUntil([&] { return window.ModalResult() != vcl::mrNone; }, 15000);
      EXPECT_EQ(Window().SessionOpen, 0);
      EXPECT_EQ(browser::OperationInProgress, 0);
      EXPECT_TRUE(browser::fmBrowse->LIAPP_Timer->Enabled());
    });
    EXPECT_TRUE(givenUp) << c.change;
    // The search that follows.
    const unsigned long long mark = Emulator().LogMark();
    EXPECT_TRUE(PumpUntil([&] { return !Emulator().Log("dir=rx type=0", mark).empty(); }, 5000));
    EXPECT_TRUE(WaitForSearch());
    // The search that has just ended ran while the change was in force, so the device may be
    // missing from the list or shown in its other mode. It is restored and searched for again
    // before the next round opens it.
    Emulator().Must(c.undo);
    browser::fmBrowse->bbrow->Click();
    ASSERT_TRUE(WaitForSearch());
    ShortenLink();
  }
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640OperationsE2E, NoTrafficWhileTheAdapterLockIsHeldElsewhere) {
  OpenAndRun("station", "admin", [&](vcl::TForm&) {
    shell::CW32Y_System probe;
    ASSERT_TRUE(probe.CreateNamedEvent("UUP"));
    Pump(300);  // a poll under way ends
    const unsigned long long mark = Emulator().LogMark();
    // Long enough for several polls at the usual pace of one a second, so an empty log means that
    // they were held back.
    Pump(3000);
    EXPECT_TRUE(Emulator().Log(std::string("dir=rx dev=") + kStation, mark).empty());
    // The timer keeps running while the lock is held elsewhere, so the polls start again after the
    // release without any action of the user.
    EXPECT_TRUE(Window().HeartTimer->Enabled());
    probe.CloseNamedEvent();
    EXPECT_TRUE(PumpUntil(
        [&] { return !Emulator().Log(std::string("dir=rx type=2 dev=") + kStation, mark).empty(); },
        3000));
  });
}

TEST_F(Kq640OperationsE2E, StationListWithAWdsLinkAndAnEmptyOne) {
  unsigned long long mark = 0;
  OpenAndRun("wds-point", "admin", [&](vcl::TForm&) {
    mark = Emulator().LogMark();
    // The page has no tree node; its button is pressed by code.
    Window().bbnStaRefresh->Click();
    vcl::TListItems* rows = Window().lvwStation->Items();
    ASSERT_EQ(rows->Count(), 2);
    EXPECT_EQ(rows->Item(0)->Caption(), "1");
    // The address is shown in upper case with hyphens, unlike the survey list, which has lower
    // case without separators.
    EXPECT_EQ(rows->Item(0)->SubItems()->List(),
              (QStringList{"02-4B-51-00-02-01", "Connect", "11g"}));
    EXPECT_EQ(rows->Item(1)->SubItems()->List(),
              (QStringList{"02-4B-51-00-02-02", "wds Connect", "-----"}));
    EXPECT_TRUE(Window().HeartTimer->Enabled());
  });
  EXPECT_EQ(Received(kWdsPoint, mark, {"4", "5", "20"}),
            (std::vector<std::string>{"4", "20:0x1005", "5"}));
  // This device has no stations in the lab. An empty answer must leave an empty list and an
  // enabled button, and no message is queued for it.
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    Window().bbnStaRefresh->Click();
    EXPECT_EQ(Window().lvwStation->Items()->Count(), 0);
    EXPECT_TRUE(Window().bbnStaRefresh->Enabled());
  });
}

}  // namespace
}  // namespace e2e
