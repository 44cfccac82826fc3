// The device operations both windows do alike, without a network: the
// checks that refuse an upgrade before anything is sent, the file dialogs,
// the link status, a failed survey and the heartbeat's ticks. The adapters
// never open; the selected device never answers.
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>

#include "browser/browse_state.h"
#include "browser/program_hooks.h"
#include "config/shared/window_unit_state.h"
#include "shell/cw32y_system.h"
#include "tests/config/window_testing/window_operations_test.h"
#include "tests/config_windows/both_windows.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/dialogs/file_dialog.h"
#include "vcl/testing/user_input.h"

namespace configtest {
namespace {

// Where the windows differ: the filter of the settings file to load and the
// name the save dialog starts with.
template <class Window>
struct Expected;
// Each window's fixture has its own specialization and the general template has no definition, so
// a further window in the typed list fails to compile until its texts are given here.
template <>
struct Expected<kq640test::Kq640WindowTest> {
  static constexpr const char* kLoadFilter = "Configure file (*.cfg)|*.cfg|All File (*.*)|*.*";
  static constexpr const char* kSaveFileName = "ap.cfg";
};
template <>
struct Expected<kq642test::Kq642WindowTest> {
  // Settings files only, no "All File" entry.
  static constexpr const char* kLoadFilter = "Configure file (*.cfg)|*.CFG";
  // The save dialog of this window starts without a suggested name, where the other window
  // proposes "ap.cfg".
  static constexpr const char* kSaveFileName = "";
};

template <class Window>
class DeviceOperationsTest : public WindowOperationsTest<Window> {};

TYPED_TEST_SUITE(DeviceOperationsTest, BothWindows, WindowName);

TYPED_TEST(DeviceOperationsTest, GoRefusesAPathBeforeAnythingIsSent) {
  auto* const window = this->window;
  this->OpenAccessPoint();
  // A file of zero bytes, to tell "exists but empty" from "cannot be opened": the two cases have
  // different messages.
  this->PutFile("empty.img", {});
  this->PutFile("image.img", "firmware");
  struct Case {
    QString path;
    const char* message;
  };
  const Case cases[] = {
      {QString(), "MSG_XFILENAMEEMPTY"},
      {this->Path("missing.img"), "MSG_OPENFAIL"},
      {this->Path("empty.img"), "MSG_XFILESIZEEMPTY"},
      // A bare name is not looked up in the current folder.
      {QStringLiteral("image.img"), "MSG_OPENFAIL"},
  };
  const std::filesystem::path before = std::filesystem::current_path();
  // The current folder becomes the one that holds image.img, so the bare name would open if it
  // were resolved against that folder. MSG_OPENFAIL in the last case therefore shows that it is
  // not.
  std::filesystem::current_path(this->folder_.path().toStdString());
  for (const Case& c : cases) {
    this->messages_.clear();
    window->edtFileDIR->SetText(c.path);
    // The answer has to be lined up before the click, because the message appears while the click
    // is still being handled.
    this->ThenMessage();
    vcl::testing::UserClick(window->bbnGo);
    EXPECT_EQ(this->messages_, QStringList{this->Text(c.message)}) << c.path.toStdString();
  }
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  // The checks in the loop are EXPECTs, which do not leave the function, so a failed one still
  // gets here.
  std::filesystem::current_path(before);
  // A refusal must leave no trace: no request sent, the heartbeat still running, Go enabled and no
  // operation marked as in progress.
  EXPECT_EQ(this->Requests(), 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_TRUE(window->bbnGo->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_TRUE(this->script.Unexpected().isEmpty());
}

TYPED_TEST(DeviceOperationsTest, GoCancelledAtTheQuestionSendsNothing) {
  auto* const window = this->window;
  this->OpenAccessPoint();
  window->edtFileDIR->SetText(this->PutFile("image.img", "firmware"));
  // The file is valid this time, so Go gets as far as its question, which is answered with no. The
  // question is a single message built from two texts with a line break between them.
  this->ThenMessage(false);
  vcl::testing::UserClick(window->bbnGo);
  EXPECT_EQ(this->messages_,
            QStringList{this->Text("MSG_DEFAULT") + '\n' + this->Text("MSG_ASURE")});
  EXPECT_EQ(this->Requests(), 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  // The marker is still 0, so a cancelled upgrade does not make the next heartbeat tick a skipped
  // one.
  EXPECT_EQ(window->HeartTimer->Tag(), 0);
  EXPECT_TRUE(window->bbnGo->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
}

TYPED_TEST(DeviceOperationsTest, FileDialogsTakeTheirFiltersAndFillThePath) {
  auto* const window = this->window;
  this->OpenAccessPoint();
  struct Case {
    vcl::TBitBtn* button;
    vcl::TOpenDialog* dialog;
    vcl::TEdit* path;
    const char* filter;
  };
  const Case cases[] = {
      {window->bbnOpenFile, window->odgFirewareFile, window->edtFileDIR,
       "Image File (*.img)|*.img|All File (*.*)|*.*"},
      {window->btnBrowseFile, window->odgParameterLog, window->edtLoadDir,
       Expected<TypeParam>::kLoadFilter},
  };
  for (const Case& c : cases) {
    // Each dialog is opened twice: first with a file chosen, then cancelled. The second round
    // starts with a filled path, so it shows that cancelling keeps the old path and does not clear
    // it.
    this->script.ThenFile(this->Path("chosen"));
    vcl::testing::UserClick(c.button);
    // The filter is read after the click, so it is the one the dialog was opened with.
    EXPECT_EQ(c.dialog->Filter(), c.filter);
    EXPECT_EQ(c.path->Text(), this->Path("chosen"));
    this->script.ThenFile(std::nullopt);
    vcl::testing::UserClick(c.button);
    EXPECT_EQ(c.path->Text(), this->Path("chosen")) << "a cancelled dialog changes nothing";
  }
  EXPECT_EQ(this->Requests(), 0);
}

TYPED_TEST(DeviceOperationsTest, SaveDialogCancelledDoesNothing) {
  auto* const window = this->window;
  this->OpenAccessPoint();
  // The starting name is read before the click, while the filter and the default extension are
  // read after it, when the dialog has been opened.
  EXPECT_EQ(window->sdgParameterLog->FileName(), Expected<TypeParam>::kSaveFileName);
  this->script.ThenFile(std::nullopt);
  vcl::testing::UserClick(window->btnSaveSettings);
  EXPECT_EQ(window->sdgParameterLog->Filter(), "Configure file (*.cfg)|*.cfg|All File (*.*)|*.*");
  EXPECT_EQ(window->sdgParameterLog->DefaultExt(), "cfg");
  EXPECT_EQ(this->Requests(), 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
}

TYPED_TEST(DeviceOperationsTest, FailedSurveyLeavesTheListEmptyAndSkipsTheNextTick) {
  auto* const window = this->window;
  this->OpenStation();
  // The five values are the capabilities of the surveyed access points. They give the list rows to
  // lose, and the ASSERT below makes sure there are some; otherwise the empty list after Refresh
  // would prove nothing.
  FillSurvey({0x0011, 0x0002, 0x0001, 0x0001, 0x0011});
  window->FillApBrowser();
  ASSERT_GT(window->lvwApBrowser->Items()->Count(), 0);
  // Set by hand so that its return to 0 can be seen: after a failed survey the heartbeat no longer
  // counts as logged in.
  window->UnitState().HeartbeatLoggedIn = 1;
  // A login that fails at once: the survey's own 10 s timeout would apply.
  browser::RemoveProgramHooks();
  vcl::testing::UserClick(window->btnRefresh);
  EXPECT_EQ(window->lvwApBrowser->Items()->Count(), 0);
  EXPECT_EQ(window->UnitState().HeartbeatLoggedIn, 0);
  // Marker 1 makes the next tick a skipped one, as the test of the skip ticks shows.
  EXPECT_EQ(window->HeartTimer->Tag(), 1);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_TRUE(window->btnRefresh->Enabled());
  // Refresh is enabled again so the user can retry, while Connect stays disabled because the
  // emptied list has no access point to join.
  EXPECT_FALSE(window->btnConnect->Enabled());
  EXPECT_TRUE(window->lvwApBrowser->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
}

TYPED_TEST(DeviceOperationsTest, SkipTicksClearTheMarkerAndSetTheNextInterval) {
  auto* const window = this->window;
  this->OpenStation();
  // Marker 2 sets the next interval to 3000 ms and the others tried set 1000 ms. The order
  // matters: 3 comes right after 2, so its 1000 shows that the longer interval is taken back and
  // does not linger. A skipped tick sends nothing, hence the count of 0 after six ticks.
  for (const int marker : {1, 2, 3, 4, 5, 9}) {
    window->HeartTimer->SetTag(marker);
    vcl::testing::FireTimer(window->HeartTimer);
    EXPECT_EQ(window->HeartTimer->Tag(), 0) << marker;
    EXPECT_TRUE(window->HeartTimer->Enabled()) << marker;
    EXPECT_EQ(window->HeartTimer->Interval(), marker == 2 ? 3000 : 1000) << marker;
  }
  EXPECT_EQ(this->Requests(), 0);
}

TYPED_TEST(DeviceOperationsTest, TickOfAHiddenWindowStopsTheHeartbeat) {
  auto* const window = this->window;
  this->OpenStation();
  window->Hide();
  // The timer is enabled again after hiding, so that the stop seen below comes from the tick
  // itself and not from Hide.
  window->HeartTimer->SetEnabled(true);
  vcl::testing::FireTimer(window->HeartTimer);
  EXPECT_FALSE(window->HeartTimer->Enabled());
  EXPECT_EQ(this->Requests(), 0);
}

TYPED_TEST(DeviceOperationsTest, TickWhileTheLockIsHeldElsewhereIsSkipped) {
  auto* const window = this->window;
  this->OpenStation();
  shell::CW32Y_System probe;
  // The probe takes the named event "UUP" before the window's own tick can. The ASSERT matters:
  // without the event in other hands, the tick would not meet a held lock.
  ASSERT_TRUE(probe.CreateNamedEvent("UUP"));
  vcl::testing::FireTimer(window->HeartTimer);
  EXPECT_EQ(this->Requests(), 0) << "no login, no poll";
  // The skipped tick leaves the timer running, so a later one can try again, and the window
  // neither holds the event nor hides.
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_FALSE(window->UnitState().WindowSystem.HoldsEvent());
  EXPECT_TRUE(window->Visible());
  // The event is released at the end so that it is free for whatever needs it next.
  probe.CloseNamedEvent();
}

}  // namespace
}  // namespace configtest
