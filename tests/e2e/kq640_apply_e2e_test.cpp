// Apply and factory defaults in the KQ640 window against the emulated
// devices, as a user does it: edit, Apply (or Default), confirm. The
// device's log shows what went out and in which order; a success closes the
// window and starts a new search, a failure keeps the window open with the
// user's edits.
#include <string>
#include <vector>

#include "browser/browse.h"
#include "browser/browse_state.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "shell/message_form.h"
#include "tests/e2e/program_lab.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace e2e {
namespace {

using browser::fmBrowse;
using config::fmKQ640Plus;

// The lab line of the access point, the log filters, the element queries and the fault rules below
// are all built from this one address, so they stay on the same device.
constexpr const char* kAccessPoint = "02:4b:51:00:00:02";

// The station is there as a second device in the list. Every test here opens and changes the
// access point, and the short boot time lets the restart tests find it again within their waiting
// limit.
std::string ApplyLab() {
  return DeviceLine(kAccessPoint, "model=KQ640+ name=access-point boot_ms=200 iface=@0") +
         DeviceLine("02:4b:51:00:00:01", "model=KQ640 name=station iface=@0");
}

// What the window's state was while a message showed.
struct BusyLook {
  // The defaults describe an idle window, which is the opposite of what a running operation should
  // show. An expectation of a busy look can therefore be met by recorded values alone.
  bool applyEnabled = true;
  bool treeEnabled = true;
  bool exitEnabled = true;
  int operationInProgress = 0;
};

// Answers have to be queued before the click that leads to them, because the click returns after
// the messages have been answered. Each answered message leaves one entry in shown_ and one in
// looks_, which the tests read afterwards.
class Kq640ApplyE2E : public ProgramLabTest {
 protected:
  void SetUp() override {
    ProgramLabTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it is checked again here
    // before the program is started.
    if (IsSkipped()) return;
    StartProgramInLab(ApplyLab());
  }

  // Answers the next message or question (OK or Cancel) and keeps what it
  // showed and how the window looked meanwhile.
  void ThenAnswer(bool ok = true) {
    // The handler runs later, when the message is on screen, so ok is captured by value. It
    // records everything before it sets the modal result, while the message still shows.
    script_.Then([this, ok](vcl::TForm& form) {
      shown_.push_back({form.Caption(), shell::MessageForm->Label1->Caption(), {}});
      // Entries come from ThenAnswer alone, while shown_ also holds the two messages of opening
      // the window. The result of an Apply is thus looks_[1] but shown_[3].
      looks_.push_back({fmKQ640Plus->bbnApply->Enabled(), fmKQ640Plus->tvwKQ640Plus->Enabled(),
                        fmBrowse->ppmExit->Enabled(), browser::OperationInProgress});
      form.SetModalResult(ok ? shell::kMessageOk : shell::kMessageCancel);
    });
  }

  // Apply as the user presses it, the question answered OK; `answers`
  // messages more are answered OK.
  void PressApply(int answers) {
    // This first answer is for the question. With answers = 1 two handlers are queued in all, one
    // for the question and one for the result message.
    ThenAnswer();
    for (int i = 0; i < answers; ++i) ThenAnswer();
    vcl::testing::UserClick(fmKQ640Plus->bbnApply);
  }

  // The requests the access point received since the mark: the packet type,
  // and the code of a device command.
  std::vector<std::string> Received(unsigned long long mark) {
    std::vector<std::string> order;
    // The filter keeps what this device received, so replies and the traffic of the station do not
    // appear. The order of the log is the order the tests compare.
    for (const auto& record : Emulator().Log(std::string("dir=rx dev=") + kAccessPoint, mark)) {
      std::string entry = record.at("type");
      // A command 0x0400 of form 2 becomes "20:0x0400/2", while a login without a command stays
      // "4".
      if (record.count("cmd")) entry += ":" + record.at("cmd") + "/" + record.at("form");
      order.push_back(entry);
    }
    return order;
  }

  // Gives the element's value in the running map as hexadecimal. Text values are compared with
  // their closing 00 and cut there, so what the device holds behind the end of the text does not
  // matter.
  std::string Running(int tag) {
    return Emulator()
        .Send(std::string("elem? dev=") + kAccessPoint + " tag=" + std::to_string(tag) +
              " map=running")
        .Get("hex");
  }

  // The rule is narrowed to the access point. Tests add it after the window is open, so that
  // opening itself does not use up a limited count.
  void Fault(const std::string& rule) {
    Emulator().Must(std::string("fault add dev=") + kAccessPoint + " " + rule);
  }

  std::vector<BusyLook> looks_;
};

// Lower-case hexadecimal of the text's bytes, as the emulator shows values.
std::string Hex(const std::string& text) {
  static const char* const digits = "0123456789abcdef";
  std::string hex;
  // The unsigned type matters: a negative char would give a negative index into digits. For 'K',
  // 0x4b, the two steps append '4' and 'b'.
  for (unsigned char c : text) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// The same notice is expected after an Apply without a restart, after one with a restart and after
// factory defaults, so its text alone does not tell whether a restart was sent.
const QString kNotice =
    "The operation was completed successfully.\nThe device is restarting. "
    "Please wait a moment.";

// A changed name alone takes the path without a restart: the apply command goes out in form 2, and
// neither a store nor command 0x0100 follows.
TEST_F(Kq640ApplyE2E, ApplyWithoutRestartSetsAppliesClosesAndSearchesAgain) {
  unsigned long long mark = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    vcl::testing::UserType(fmKQ640Plus->edtApName, "-renamed");
    // Taken after the window has opened and the edit is made, so the login of the opening is not
    // counted as part of the Apply.
    mark = Emulator().LogMark();
    PressApply(1);
  });
  EXPECT_EQ(Received(mark), (std::vector<std::string>{"4", "6", "20:0x0400/2"}))
      << "login, set, apply in its short form";
  // Opening the window accounts for the first two messages. The question and the result of the
  // Apply follow as entries 2 and 3.
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[2].text, "The new settings will be written to the device.\nAre you sure?");
  EXPECT_EQ(shown_[3].text, kNotice);
  // Typing added to the name already in the field. The result has 21 characters, which makes 42
  // hexadecimal digits, and the closing 00 brings it to 44.
  EXPECT_EQ(Running(17).substr(0, 44), Hex("KQ640+-000002-renamed") + "00");
  EXPECT_FALSE(fmKQ640Plus->Visible());
  EXPECT_EQ(fmKQ640Plus->SessionOpen, 0);
  EXPECT_TRUE(fmBrowse->Visible());
  EXPECT_TRUE(fmBrowse->ppmExit->Enabled());
  EXPECT_TRUE(Pauses().empty() || Pauses().back() != 6000) << "no restart pause";
  // Set before the search is waited for, so that the type 0 request found below belongs to the new
  // search and not to the one that first listed the devices.
  const unsigned long long afterApply = Emulator().LogMark();
  EXPECT_TRUE(fmBrowse->LIAPP_Timer->Enabled()) << "a new search follows";
  ASSERT_TRUE(WaitForSearch());
  EXPECT_FALSE(Emulator().Log("dir=rx type=0", afterApply).empty());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

// Both rounds run in one program against one device, so the second starts from what the first
// stored. The fields changed decide the pause: 6000 ms after a new ESSID, 10000 ms after the
// change to a WPA pass phrase.
TEST_F(Kq640ApplyE2E, ApplyWithRestartStoresRestartsAndPauses) {
  struct Case {
    const char* name;
    int pauseMs;
  };
  for (const Case& c : {Case{"essid", 6000}, Case{"wpa-psk", 10000}}) {
    // Entries of the first round would otherwise add up, and the count of four below would fail in
    // the second.
    shown_.clear();
    unsigned long long mark = 0;
    OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
      if (std::string(c.name) == "essid") {
        fmKQ640Plus->edtESSID->SetText("elsewhere");
      } else {
        vcl::testing::UserSelect(fmKQ640Plus->cbxWepMode, 3);
        fmKQ640Plus->edtWPAPSK->SetText("a long pass phrase");
      }
      mark = Emulator().LogMark();
      PressApply(1);
    });
    const std::vector<std::string> received = Received(mark);
    ASSERT_GE(received.size(), 4u) << c.name;
    // Just the first four requests are compared, since the new search may add more after them. The
    // size check before it keeps begin() + 4 within the vector.
    EXPECT_EQ(std::vector<std::string>(received.begin(), received.begin() + 4),
              (std::vector<std::string>{"4", "6", "20:0x0400/4", "20:0x0100/2"}))
        << c.name << ": login, set, apply with store, restart";
    ASSERT_FALSE(Pauses().empty());
    EXPECT_EQ(Pauses().back(), c.pauseMs) << c.name;
    ASSERT_EQ(shown_.size(), 4u) << c.name;
    EXPECT_EQ(shown_[3].text, kNotice);
    EXPECT_FALSE(fmKQ640Plus->Visible());
    ASSERT_TRUE(WaitForSearch()) << c.name;
    // The device is away while it boots, so its return to the list is awaited for up to 10 seconds
    // instead of being expected at once.
    ASSERT_TRUE(PumpUntil([this] { return ListedNames().contains("access-point"); }, 10000))
        << "the restarted device is found again";
  }
  // Restarted, the device runs what it stored.
  EXPECT_EQ(Running(20).substr(0, 20), Hex("elsewhere") + "00");
  // Entry 3 of the mode list arrives on the device as value 04. The ESSID checked above comes from
  // the first round and has also outlived the restart of the second.
  EXPECT_EQ(Running(33), "04");
  EXPECT_EQ(Running(41).substr(0, 38), Hex("a long pass phrase") + "00");
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640ApplyE2E, SetAnsweredSevenOnceIsSentAgain) {
  unsigned long long mark = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    vcl::testing::UserType(fmKQ640Plus->edtApName, "-7");
    // One set is answered with status 7, the next one normally. The log must then show two sets
    // after a single login, and the apply command after the second.
    Fault("type=6 status=7 count=1");
    mark = Emulator().LogMark();
    PressApply(1);
  });
  EXPECT_EQ(Received(mark), (std::vector<std::string>{"4", "6", "6", "20:0x0400/2"}));
  EXPECT_FALSE(fmKQ640Plus->Visible());
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640ApplyE2E, SetAnsweredSevenTwiceKeepsTheWindowOpenWithItsEdits) {
  unsigned long long mark = 0;
  bool stillOpen = false;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    vcl::testing::UserType(fmKQ640Plus->edtApName, "-7");
    // Two refusals use up the single repeat, so this is the smallest count that makes the Apply
    // fail.
    Fault("type=6 status=7 count=2");
    mark = Emulator().LogMark();
    PressApply(1);
    // Read while the callback still runs, because the window is gone once OpenAndRun has returned.
    // A callback that is not reached leaves the flag false and fails the test.
    stillOpen = fmKQ640Plus->Visible() && fmKQ640Plus->ModalResult() == vcl::mrNone;
    EXPECT_EQ(fmKQ640Plus->SessionOpen, 1);
    EXPECT_EQ(fmKQ640Plus->edtApName->Text(), "KQ640+-000002-7");
    EXPECT_TRUE(fmKQ640Plus->bbnApply->Enabled()) << "still modified";
    EXPECT_TRUE(fmKQ640Plus->tvwKQ640Plus->Enabled());
    EXPECT_TRUE(fmBrowse->ppmExit->Enabled());
    EXPECT_TRUE(fmKQ640Plus->HeartTimer->Enabled());
    EXPECT_EQ(fmKQ640Plus->HeartTimer->Tag(), 3);
  });
  EXPECT_TRUE(stillOpen);
  const std::vector<std::string> received = Received(mark);
  ASSERT_GE(received.size(), 3u);
  // Closing the window later may add requests of its own, so the comparison ends after the second
  // set. A device command sent right after it would leave no room for doubt in the message of the
  // failure.
  EXPECT_EQ(std::vector<std::string>(received.begin(), received.begin() + 3),
            (std::vector<std::string>{"4", "6", "6"}))
      << "no device command after a failed set";
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[3].caption, "Writing Settings");
  EXPECT_EQ(shown_[3].text, "The device could not complete the request.");
  ASSERT_EQ(looks_.size(), 2u);
  // The controls come back after the failure has been confirmed, not before: here they are still
  // disabled, while the checks inside the callback find them enabled.
  EXPECT_FALSE(looks_[1].applyEnabled) << "busy while the failure shows";
  EXPECT_FALSE(looks_[1].treeEnabled);
  EXPECT_FALSE(looks_[1].exitEnabled);
  EXPECT_EQ(looks_[1].operationInProgress, 1);
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640ApplyE2E, FailedLoginKeepsTheWindowOpenWithItsEdits) {
  unsigned long long mark = 0;
  bool stillOpen = false;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    fmKQ640Plus->edtESSID->SetText("elsewhere");
    // The password changes after the window was opened with "admin", so the login that starts the
    // Apply is the first to be refused.
    Emulator().Must(std::string("set dev=") + kAccessPoint + " password=changed");
    mark = Emulator().LogMark();
    PressApply(1);  // the login's result
    stillOpen = fmKQ640Plus->Visible() && fmKQ640Plus->ModalResult() == vcl::mrNone;
    EXPECT_EQ(fmKQ640Plus->edtESSID->Text(), "elsewhere");
    EXPECT_TRUE(fmKQ640Plus->bbnApply->Enabled());
    EXPECT_EQ(browser::OperationInProgress, 0);
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(Emulator().Log("dir=rx type=6", mark).empty()) << "nothing was set";
  EXPECT_EQ(Emulator().Log("dir=rx type=4", mark).size(), 2u) << "two login tries";
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[3].caption, "Login");
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640ApplyE2E, RefusedApplyCommandIsReportedAndKeepsTheWindow) {
  unsigned long long mark = 0;
  bool stillOpen = false;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    vcl::testing::UserType(fmKQ640Plus->edtApName, "-x");
    // The set before it succeeds and the apply command is the step that fails, which gives another
    // text than a refused set does.
    Fault("cmd=0x0400 data=0001 count=1");
    mark = Emulator().LogMark();
    PressApply(1);
    stillOpen = fmKQ640Plus->Visible() && fmKQ640Plus->ModalResult() == vcl::mrNone;
    EXPECT_TRUE(fmKQ640Plus->bbnApply->Enabled());
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[3].text, "The operation failed.");
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640ApplyE2E, RefusedRestartAfterTheTakeOverIsReportedAndKeepsTheWindow) {
  unsigned long long mark = 0;
  bool stillOpen = false;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    fmKQ640Plus->edtESSID->SetText("elsewhere");
    // The new settings have been taken over and stored when the restart is refused. The failure
    // therefore has its own text, although the window stays open as after the other failures.
    Fault("cmd=0x0100 data=0001 count=2");
    mark = Emulator().LogMark();
    PressApply(1);
    stillOpen = fmKQ640Plus->Visible() && fmKQ640Plus->ModalResult() == vcl::mrNone;
  });
  EXPECT_TRUE(stillOpen);
  const std::vector<std::string> received = Received(mark);
  ASSERT_GE(received.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(received.begin(), received.begin() + 4),
            (std::vector<std::string>{"4", "6", "20:0x0400/4", "20:0x0100/2"}))
      << "login, set, apply with store, restart";
  EXPECT_EQ(received.back(), "5") << "the session is given up";
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[3].text, "The device could not be restarted.");
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640ApplyE2E, FactoryDefaultsRestartTheDeviceAndSearchAgain) {
  // An ESSID other than the factory one is put into both maps. A restarted device runs what it
  // stored, so the last check proves that the stored value was replaced too.
  for (const char* map : {"running", "stored"}) {
    Emulator().Must(std::string("elem dev=") + kAccessPoint +
                    " tag=20 hex=6f6666696365 map=" + map);
  }
  unsigned long long mark = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    mark = Emulator().LogMark();
    // One answer is for the question and one for the notice. PressApply cannot be used, as it
    // clicks the other button.
    ThenAnswer();
    ThenAnswer();
    vcl::testing::UserClick(fmKQ640Plus->bbnDefault);
  });
  const std::vector<std::string> received = Received(mark);
  ASSERT_GE(received.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(received.begin(), received.begin() + 3),
            (std::vector<std::string>{"4", "20:0x0d00/4", "20:0x0100/2"}))
      << "login, factory settings, restart; nothing of the window is set";
  EXPECT_TRUE(Emulator().Log("dir=rx type=6", mark).empty());
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[2].text,
            "The settings or the firmware of the device will be replaced, and the "
            "device will restart.\nAre you sure?");
  EXPECT_EQ(shown_[3].text, kNotice);
  ASSERT_FALSE(Pauses().empty());
  // Factory defaults have a pause of their own, shorter than the 6000 and 10000 ms that follow an
  // Apply.
  EXPECT_EQ(Pauses().back(), 4000);
  EXPECT_FALSE(fmKQ640Plus->Visible());
  EXPECT_EQ(fmKQ640Plus->HeartTimer->Tag(), 4);
  ASSERT_TRUE(WaitForSearch());
  ASSERT_TRUE(PumpUntil([this] { return ListedNames().contains("access-point"); }, 10000));
  EXPECT_EQ(Running(20).substr(0, 18), Hex("Wireless") + "00") << "the factory ESSID runs";
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

TEST_F(Kq640ApplyE2E, RefusedFactoryDefaultsAreReportedAndKeepTheWindow) {
  bool stillOpen = false;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    // This is the command that the log shows as 0x0d00. It is refused before a restart is due, so
    // the window stays open and reports the failure.
    Fault("cmd=0x0D00 data=0001 count=1");
    ThenAnswer();
    ThenAnswer();
    vcl::testing::UserClick(fmKQ640Plus->bbnDefault);
    stillOpen = fmKQ640Plus->Visible() && fmKQ640Plus->ModalResult() == vcl::mrNone;
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[3].text, "The operation failed.");
  EXPECT_TRUE(script_.Unexpected().isEmpty());
}

}  // namespace
}  // namespace e2e
