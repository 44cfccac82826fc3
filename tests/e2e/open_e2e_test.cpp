// Opening a device as a user does: select it, Open (or Enter), type the
// password, OK; the configuration window of its model; what a wrong
// password, a silent device and a device that cannot be configured give.

#include "browser/browse.h"
#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq642/fm_kq642.h"
#include "link/device/window_hooks.h"
#include "link/state/link_state.h"
#include "shell/message_form.h"
#include "shell/password_dialog.h"
#include "tests/e2e/program_lab.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace e2e {
namespace {

using browser::fmBrowse;

constexpr const char* kStation = "02:4b:51:00:00:01";
constexpr const char* kAccessPoint = "02:4b:51:00:00:02";
constexpr const char* kKq642Ap = "02:4b:51:00:00:03";
constexpr const char* kKq642Station = "02:4b:51:00:00:04";
constexpr const char* kKq642Locked = "02:4b:51:00:00:06";

// Tests pick a device in the list by its name and address the emulator by its MAC. Only the access
// point is given a password here; tests that log in to the other devices type "admin". Roles 7 and
// 3 cover the cases that are neither access point (1) nor station (2): role 7 still gets a
// password dialog, role 3 does not.
std::string OpenLab() {
  return DeviceLine(kStation, "model=KQ640 name=station iface=@0") +
         DeviceLine(kAccessPoint, "model=KQ640+ name=access-point password=s3cret iface=@0") +
         DeviceLine(kKq642Ap, "model=KQ642 role=1 name=kq642-ap iface=@0") +
         DeviceLine(kKq642Station, "model=KQ642 role=2 name=kq642-station iface=@0") +
         DeviceLine("02:4b:51:00:00:05", "model=KQ642 role=7 name=kq642-role7 iface=@0") +
         DeviceLine(kKq642Locked, "model=KQ642 role=3 name=kq642-locked iface=@0");
}

// Each test queues its answers with the Then... helpers before it clicks Open, because the click
// returns only after the dialogs it raised have been answered. Afterwards shown_ holds the
// recorded forms in the order they appeared, so its size and indexes depend on every earlier open
// in the same test.
class OpenE2E : public ProgramLabTest {
 protected:
  void SetUp() override {
    ProgramLabTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the program
    // would still be started.
    if (IsSkipped()) return;
    StartProgramInLab(OpenLab());
  }

  // Counts login frames received by all devices together, not login attempts: an attempt that is
  // sent twice for want of an answer counts as 2.
  size_t Logins(unsigned long long since) { return Emulator().Log("dir=rx type=4", since).size(); }
};

TEST_F(OpenE2E, PasswordDialogTextsFollowModelAndRole) {
  struct Case {
    const char* name;
    const char* explanation;
  };
  // Role 7 has no text of its own, so its explanation is the same "Device: ..." line that the
  // extra field shows for every device.
  const Case cases[] = {
      {"station", "Please enter the administrator password of this station."},
      {"access-point", "Please enter the administrator password of this access point."},
      {"kq642-ap", "Please enter the administrator password of this access point."},
      {"kq642-station", "Please enter the administrator password of this station."},
      {"kq642-role7", "Device: kq642-role7"},
  };
  const unsigned long long mark = Emulator().LogMark();
  for (const Case& c : cases) {
    // Emptied on each pass so that index 0 is this device's dialog.
    shown_.clear();
    Select(c.name);
    ThenPassword("", false);
    fmBrowse->open->Click();
    ASSERT_EQ(shown_.size(), 1u) << c.name;
    EXPECT_EQ(shown_[0].caption, "Login");
    EXPECT_EQ(shown_[0].extra, QStringLiteral("Device: ") + c.name);
    EXPECT_EQ(shown_[0].text, c.explanation) << c.name;
  }
  EXPECT_EQ(Logins(mark), 0u) << "a cancelled dialog sends nothing";
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(OpenE2E, GoodOpenReadsTheSettingsAndShowsTheKq640Window) {
  // The name is written into the device before the open, so finding it in DeviceSettings shows
  // that the open read the settings from the device.
  ASSERT_TRUE(
      Emulator()
          .Send(std::string("elem dev=") + kAccessPoint + " tag=20 hex=6f6666696365 map=all")
          .ok);  // ESSID "office"
  Select("access-point");
  ThenPassword("s3cret");
  // Both values can only be seen while the configuration window is up, so the callback captures
  // them. Their starting values fail the checks below if the callback never runs.
  bool hidden = false;
  int trayState = -1;
  ThenConfigWindow([&](vcl::TForm& window) {
    EXPECT_EQ(&window, config::fmKQ640Plus);
    hidden = !fmBrowse->Visible() && fmBrowse->ConfigWindowOpen() == 1;
    trayState = fmBrowse->TrayIconState();
    EXPECT_STREQ(devlink::DeviceSettings.essid, "office");
    EXPECT_EQ(browser::ConfigJustFetched, 0) << "set by the open, cleared when the window shows";
    EXPECT_EQ(devlink::CurrentModel, "KQ640+");
    EXPECT_FALSE(fmBrowse->DeviceStatusTimer->Enabled()) << "no probe while a device is open";
  });
  // Enter on the list opens the selected device.
  vcl::testing::UserKey(fmBrowse->ServerList, Qt::Key_Return);
  // The password dialog and the configuration window.
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(trayState, 1);
  EXPECT_EQ(devlink::CurrentPassword, "s3cret");
  EXPECT_TRUE(fmBrowse->Visible());
  EXPECT_EQ(fmBrowse->ConfigWindowOpen(), 0);
  EXPECT_EQ(fmBrowse->TrayIconState(), 0);
  EXPECT_EQ(devlink::CurrentAdapterIndex, -1);
  EXPECT_TRUE(fmBrowse->DeviceStatusTimer->Enabled());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(OpenE2E, Kq642OpensItsOwnWindowWithItsRole) {
  for (const char* name : {"kq642-station", "kq642-ap"}) {
    Select(name);
    ThenPassword("admin");
    ThenConfigWindow([](vcl::TForm& window) { EXPECT_EQ(&window, config::fmKQ642); });
    fmBrowse->open->Click();
    // Read after the window has closed; DevicePattern still holds the role of the device opened
    // last.
    EXPECT_EQ(config::fmKQ642->DevicePattern, std::string(name) == "kq642-ap" ? 1 : 2);
  }
  // Two passes, each with a password dialog and a configuration window; shown_ is not cleared
  // between them.
  EXPECT_EQ(shown_.size(), 4u);
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(OpenE2E, RoleThreeKq642IsRefusedWithoutDialogOrTraffic) {
  const unsigned long long mark = Emulator().LogMark();
  Select("kq642-locked");
  // Only a message is queued, no password: the refusal has to come in place of the dialog.
  ThenMessage();
  fmBrowse->open->Click();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "The device is in a state in which it cannot be configured.");
  EXPECT_TRUE(Emulator().Log("dir=rx", mark).empty());
}

TEST_F(OpenE2E, WrongPasswordTriesTwiceThenShowsTheLoginResult) {
  const unsigned long long mark = Emulator().LogMark();
  Select("access-point");
  ThenPassword("wrong");
  ThenMessage();
  fmBrowse->open->Click();
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1].caption, "Login");
  EXPECT_EQ(shown_[1].text,
            "The device refused the request. If you were logging in, please check the password.");
  // The device answers each login with a refusal, so the two frames are two attempts.
  EXPECT_EQ(Logins(mark), 2u);
  // A refusal is still an answer and leaves the count of silent opens alone.
  EXPECT_EQ(browser::NoAnswerCount, 0);
  EXPECT_FALSE(devlink::GlobalAdapter.IsAdapterOpen());
}

TEST_F(OpenE2E, ThirdSilentOpenAsksToSearchAgainAndOkSearchesOneSecondLater) {
  ASSERT_TRUE(Emulator().Send(std::string("set dev=") + kStation + " present=0").ok);
  for (int open = 1; open <= 2; ++open) {
    Select("station");
    ThenPassword("admin");
    ThenMessage();
    fmBrowse->open->Click();
    // Each silent open adds a password dialog and a notice: 2 forms after the first, 4 after the
    // second. The third brings the total to 6, with the question taking the notice's place.
    ASSERT_EQ(shown_.size(), 2u * open);
    EXPECT_EQ(shown_.back().text,
              "The device did not answer. Please check that it is switched on and connected.");
    EXPECT_EQ(browser::NoAnswerCount, open);
  }
  // Taken after the first two opens so that their logins stay out of the count below.
  const unsigned long long mark = Emulator().LogMark();
  Select("station");
  ThenPassword("admin");
  ThenMessage(true);
  fmBrowse->open->Click();
  ASSERT_EQ(shown_.size(), 6u);
  EXPECT_EQ(shown_.back().caption, "Message");
  EXPECT_EQ(shown_.back().text,
            "The device does not answer.\nDo you want to search the network again?");
  // One try only: the question comes right after the first login without answer.
  EXPECT_EQ(Logins(mark), 2u) << "one login of two sends";
  // OK resets the count; Cancel would leave it at 3, as a later test shows.
  EXPECT_EQ(browser::NoAnswerCount, 0);
  ASSERT_TRUE(fmBrowse->LIAPP_Timer->Enabled());
  EXPECT_EQ(fmBrowse->LIAPP_Timer->Interval(), 1000);
  ASSERT_TRUE(WaitForSearch());
  // The question came 300 ms after the last login send; the search began
  // no sooner than 1000 ms after OK (a loaded machine may make it later).
  const auto logins = Emulator().Log("dir=rx type=4", mark);
  const auto searches = Emulator().Log("dir=rx type=0", mark);
  // front() and back() below are undefined on an empty log, so these two checks must stop the
  // test.
  ASSERT_FALSE(logins.empty());
  ASSERT_FALSE(searches.empty());
  const long long pause = std::stoll(searches.front().at("t")) - std::stoll(logins.back().at("t"));
  // 300 ms from the last login send to the question plus the 1000 ms timer make 1300; 100 ms of
  // tolerance leaves a lower bound of 1200.
  EXPECT_GE(pause, 1000 + 300 - 100);
}

TEST_F(OpenE2E, OkToTheQuestionClosesAnOpenConfigurationWindow) {
  Select("station");
  ThenPassword("admin");
  bool loggedIn = true;
  // Plain Then does not record the form it handles, so this configuration window is missing from
  // shown_: the 4 forms counted below are the password dialog and three messages.
  script_.Then([&](vcl::TForm& window) {
    // The configuration window's own logins find the device silent.
    config::fmKQ640Plus->SessionOpen = 1;
    // Set by hand, like SessionOpen, so that the zeros checked at the end show that OK cleared
    // them.
    browser::OperationInProgress = 1;
    Emulator().Must(std::string("set dev=") + kStation + " present=0");
    ThenMessage();
    ThenMessage();
    ThenMessage(true);
    for (int call = 0; call < 3; ++call) {
      // The result goes into its own variable first: with the call placed after && the first
      // failure would short-circuit the later ones, and the count would never reach the third
      // silent login that raises the question.
      const bool answered = devlink::LoginDevice();
      loggedIn = loggedIn && answered;
    }
    // Inside the callback the window may still be visible with its modal result already set;
    // either sign of closing is accepted.
    EXPECT_FALSE(window.Visible() && window.ModalResult() == vcl::mrNone) << "OK closed the window";
  });
  fmBrowse->open->Click();
  EXPECT_FALSE(loggedIn);
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_.back().caption, "Message");
  EXPECT_EQ(config::fmKQ640Plus->SessionOpen, 0);
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_TRUE(fmBrowse->LIAPP_Timer->Enabled());
  EXPECT_TRUE(fmBrowse->Visible());
}

TEST_F(OpenE2E, AnAnswerAfterACancelledQuestionLogsInAndResetsTheCount) {
  ASSERT_TRUE(Emulator().Send(std::string("set dev=") + kStation + " present=0").ok);
  for (int open = 1; open <= 3; ++open) {
    Select("station");
    ThenPassword("admin");
    ThenMessage(false);  // the third: Cancel to the re-scan question
    fmBrowse->open->Click();
  }
  ASSERT_EQ(shown_.size(), 6u);
  // Cancel keeps the count and, as the idle timer shows, starts no search.
  EXPECT_EQ(browser::NoAnswerCount, 3);
  EXPECT_FALSE(fmBrowse->LIAPP_Timer->Enabled());

  ASSERT_TRUE(Emulator().Send(std::string("set dev=") + kStation + " present=1").ok);
  Select("station");
  ThenPassword("admin");
  ThenConfigWindow([](vcl::TForm& window) { EXPECT_EQ(&window, config::fmKQ640Plus); });
  fmBrowse->open->Click();
  // Six forms from the three silent opens, then the password dialog and the configuration window.
  ASSERT_EQ(shown_.size(), 8u);
  EXPECT_EQ(shown_.back().caption, config::fmKQ640Plus->Caption());
  EXPECT_EQ(browser::NoAnswerCount, 0);
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(OpenE2E, ADeviceGoneFromTheListWhileTheDialogIsOpenEndsAsNoReply) {
  Select("station");
  // While the dialog is open, the device goes and a search runs.
  script_.Then([this](vcl::TForm& form) {
    // The cast to a reference throws if the form is anything but the password dialog.
    auto& dialog = dynamic_cast<shell::TPassword&>(form);
    Emulator().Must(std::string("remove dev=") + kStation);
    // The search has to run before the password is confirmed, so that OK meets a list without the
    // selected device.
    fmBrowse->bbrow->Click();
    // Recorded by hand because plain Then does not do it; the notice is expected at index 1.
    shown_.push_back({form.Caption(), {}, {}});
    vcl::testing::UserType(dialog.Edit1, "admin");
    vcl::testing::UserClick(dialog.BitBtn1);
  });
  ThenMessage();
  const unsigned long long mark = Emulator().LogMark();
  fmBrowse->open->Click();
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1].text,
            "The device did not answer. Please check that it is switched on and connected.");
  // The selection becomes -1 and does not move on to a remaining device, which would otherwise
  // receive the typed password.
  EXPECT_EQ(devlink::SelectedDeviceIndex, -1);
  EXPECT_EQ(Logins(mark), 0u) << "no other device gets the password";
}

}  // namespace
}  // namespace e2e
