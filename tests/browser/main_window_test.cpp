// The main window without a network: its notification icon, window states,
// popup menu and hidden switches, the About command, and a search on a
// machine where the program may not open raw sockets.
#include "browser/browse.h"
#include "browser/browse_state.h"
#include "config/kq640/fm_kq640plus.h"
#include "link/state/link_state.h"
#include "shell/about_box.h"
#include "tests/browser/main_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/status_bar.h"
#include "vcl/forms/application.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace browsertest {
namespace {

using browser::fmBrowse;
using vcl::testing::ModalScript;

// Passing true leaves the first search's timer as the window set it. The 2000 ms pause is read
// from the fake sleep.
TEST_F(MainWindowTest, StartArmsTheFirstSearchAndAddsTheIconAfterItsPause) {
  StartProgram(true);
  EXPECT_TRUE(fmBrowse->LIAPP_Timer->Enabled());
  EXPECT_EQ(fmBrowse->LIAPP_Timer->Interval(), 1000);
  EXPECT_EQ(sleep_->Pauses(), std::vector<int>{2000});
  ASSERT_EQ(tray_.adds, 1);
  EXPECT_EQ(tray_.added.id, 1u);
  EXPECT_EQ(tray_.added.callbackMessage, 1025u);
  EXPECT_EQ(tray_.added.tip, "Velmora Ridgeway Console");
  EXPECT_EQ(fmBrowse->Caption(), "Velmora Ridgeway Console");
  EXPECT_EQ(fmBrowse->bbrow->Caption(), "Search Devices");
  EXPECT_EQ(fmBrowse->MainHidden(), 1);
  EXPECT_EQ(fmBrowse->AppMinimised(), 0);
  EXPECT_TRUE(fmBrowse->Visible());
  // Freed here rather than left to TearDown, so that the icon's removal can be counted while the
  // test still runs.
  FreeProgram();
  EXPECT_EQ(tray_.deletes, 1) << "destroying the main window removes the icon";
}

TEST_F(MainWindowTest, LeftClicksMinimiseAndRestoreAndFocusTheList) {
  StartProgram();
  // The first click minimises the program while MainHidden keeps its starting value 1; the second
  // restores it, sets MainHidden to 0 and moves the focus to the list.
  tray_.Click(0x201);
  EXPECT_TRUE(vcl::Application->Minimized());
  EXPECT_EQ(fmBrowse->AppMinimised(), 1);
  EXPECT_EQ(fmBrowse->MainHidden(), 1);
  tray_.Click(0x201);
  EXPECT_FALSE(vcl::Application->Minimized());
  EXPECT_EQ(fmBrowse->AppMinimised(), 0);
  EXPECT_EQ(fmBrowse->MainHidden(), 0);
  EXPECT_TRUE(fmBrowse->ServerList->Focused());
  tray_.Click(0x202);  // other mouse messages do nothing
  EXPECT_FALSE(vcl::Application->Minimized());
}

TEST_F(MainWindowTest, ARightClickShowsThePopupMenuOnce) {
  StartProgram();
  int shown = 0;
  // The hook receives the menu in the user's place and returns no item, so the test sees which
  // menu was shown without running a command.
  vcl::SetPopupHook([&](vcl::TPopupMenu& menu) -> vcl::TMenuItem* {
    EXPECT_EQ(&menu, fmBrowse->PopupMenu1);
    ++shown;
    return nullptr;
  });
  tray_.Click(0x204);
  // The hook refers to the local variable shown, so it has to be gone before the test function
  // ends.
  vcl::SetPopupHook(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(fmBrowse->ppmOpen->Visible());
  EXPECT_TRUE(fmBrowse->ppmAbout->Visible());
  EXPECT_TRUE(fmBrowse->ppmExit->Visible());
}

TEST_F(MainWindowTest, AnOpenConfigurationWindowShowsInTheIconAndComesBackFromIt) {
  StartProgram();
  // Hiding the main window for a configuration window also enables Open in the popup menu and
  // changes the icon once, to state 1.
  fmBrowse->HideMainForConfig();
  EXPECT_FALSE(fmBrowse->Visible());
  EXPECT_EQ(fmBrowse->ConfigWindowOpen(), 1);
  EXPECT_TRUE(fmBrowse->ppmOpen->Enabled());
  ASSERT_EQ(tray_.modified.size(), 1u);
  EXPECT_EQ(fmBrowse->TrayIconState(), 1);

  devlink::CurrentModel = "KQ640+";
  config::fmKQ640Plus->Show();
  config::fmKQ640Plus->SetWindowState(vcl::wsMinimized);
  tray_.Click(0x201);  // main hidden: bring the configuration window back
  EXPECT_EQ(config::fmKQ640Plus->WindowState(), vcl::wsNormal);
  EXPECT_EQ(fmBrowse->MainHidden(), 0);
  tray_.Click(0x201);  // now it minimises the program
  EXPECT_TRUE(vcl::Application->Minimized());
  EXPECT_TRUE(fmBrowse->ppmOpen->Enabled());
  // Open was still enabled while the program was minimised, so it is the restoring that disables
  // it.
  vcl::Application->Restore();
  EXPECT_FALSE(fmBrowse->ppmOpen->Enabled()) << "restoring disables Open again";
  config::fmKQ640Plus->Hide();

  fmBrowse->ShowMainAfterConfig();
  EXPECT_TRUE(fmBrowse->Visible());
  EXPECT_EQ(fmBrowse->ConfigWindowOpen(), 0);
  EXPECT_EQ(fmBrowse->TrayIconState(), 0);
  // Two changes in all: the first was counted after hiding, so the clicks, the restoring and the
  // final showing together added just one.
  ASSERT_EQ(tray_.modified.size(), 2u);
}

TEST_F(MainWindowTest, HiddenSwitchesToggleAndSayWhatTheyDid) {
  StartProgram();
  ModalScript script;
  QStringList texts;
  // The answers are queued before the clicks, because a switch reports in a modal box that must be
  // closed before the test can go on. Four clicks follow, hence four steps; they collect caption
  // and text in the order shown.
  for (int i = 0; i < 4; ++i) {
    script.Then([&](vcl::TForm& box) {
      texts << box.Caption() + ": " + vcl::testing::MessageBoxText(box);
      box.SetModalResult(1);
    });
  }
  // The first click turns the animation off and the second turns it on again, so the test leaves
  // this program-wide value at 1.
  fmBrowse->sepAni->Click();
  EXPECT_EQ(browser::AnimationEnabled, 0);
  fmBrowse->sepAni->Click();
  EXPECT_EQ(browser::AnimationEnabled, 1);
  fmBrowse->sep->Click();
  fmBrowse->sep2->Click();
  EXPECT_EQ(texts,
            (QStringList{"Animation: Animation is Unabled!", "Animation: Animation is Enabled!",
                         "Browse: Browse not all mode", "Browse: Utility browse all OEM"}));
  // One click on sep has set allMode to 0, and one click on sep2 has set allOem to 1.
  EXPECT_EQ(fmBrowse->Switches().allMode, 0);
  EXPECT_EQ(fmBrowse->Switches().allOem, 1);
}

TEST_F(MainWindowTest, AboutBoxFromTheMenuDisablesThePopupItemWhileShown) {
  StartProgram();
  ModalScript script;
  bool aboutDisabled = false;
  QString caption;
  script.Then([&](vcl::TForm& box) {
    caption = box.Caption();
    // Read inside the step, while the box is open; once Click has returned the item is enabled
    // again, as the last check shows.
    aboutDisabled = !fmBrowse->ppmAbout->Enabled();
    EXPECT_NE(dynamic_cast<shell::TAboutBox*>(&box), nullptr);
    box.SetModalResult(1);
  });
  fmBrowse->about->Click();
  EXPECT_EQ(caption, "About Velmora Ridgeway Console");
  EXPECT_TRUE(aboutDisabled);
  EXPECT_TRUE(fmBrowse->ppmAbout->Enabled());
}

// The fixture's driver lists two adapters and refuses to open them with kDriverAccessDenied, yet
// one box is scripted and one is expected.
TEST_F(MainWindowTest, SearchWithoutRawNetworkAccessSaysHowToGrantItOnce) {
  StartProgram();
  ModalScript script;
  QStringList boxes;
  script.Then([&](vcl::TForm& box) {
    boxes << box.Caption() + ": " + vcl::testing::MessageBoxText(box);
    box.SetModalResult(1);
  });
  fmBrowse->bbrow->Click();
  ASSERT_EQ(boxes.size(), 1) << "one notice for the whole search";
  EXPECT_TRUE(boxes[0].startsWith("Error: Raw network access is not permitted"))
      << boxes[0].toStdString();
  // Checks for the start of an absolute path after the command without fixing the rest, which
  // depends on where the program lies.
  EXPECT_TRUE(boxes[0].contains("setcap cap_net_raw+ep /")) << boxes[0].toStdString();
  EXPECT_TRUE(boxes[0].contains("as root"));
  // Proves that the search did try an adapter, so the notice follows a real refusal by the driver.
  EXPECT_GT(driver_.opens, 0);
  EXPECT_EQ(fmBrowse->StatusBar1->SimpleText(), "  0  Device(s) found");
  EXPECT_TRUE(fmBrowse->bbrow->Enabled());
  // With no device found, the status timer stays off after the search.
  EXPECT_FALSE(fmBrowse->DeviceStatusTimer->Enabled());
}

TEST_F(MainWindowTest, OtherOpenFailuresGiveNoNotice) {
  // Assigned before the program starts and into the same object, so the pointer that SetUp
  // registered stays valid and merely the error code changes.
  driver_ = ClosedAdapterDriver(platform::kDriverNotReady);
  StartProgram();
  ModalScript script;
  fmBrowse->bbrow->Click();
  // No step was scripted, and an empty list means that no box appeared; the search still ends with
  // its count of 0.
  EXPECT_TRUE(script.Seen().isEmpty());
  EXPECT_EQ(fmBrowse->StatusBar1->SimpleText(), "  0  Device(s) found");
}

TEST_F(MainWindowTest, OpenWithNothingSelectedDoesNothingButRestartsTheProbe) {
  StartProgram();
  ModalScript script;
  // Tries both ways to open a device, the command and a double click in the list, while the list
  // has no selection.
  fmBrowse->open->Click();
  vcl::testing::UserDoubleClick(fmBrowse->ServerList);
  EXPECT_TRUE(script.Seen().isEmpty());
  // The timer runs here although no device is listed, unlike after the search without access
  // above.
  EXPECT_TRUE(fmBrowse->DeviceStatusTimer->Enabled());
}

}  // namespace
}  // namespace browsertest
