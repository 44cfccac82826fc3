// The program's start: one instance at a time through the named event
// "KQ640SERIES", the title, the six long-lived windows in their order.
#include <unistd.h>

#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "browser/browse.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq642/fm_kq642.h"
#include "platform/system/named_event.h"
#include "shell/message_form.h"
#include "shell/splash_form.h"
#include "shell/startup/win_main.h"
#include "shell/uinterface.h"
#include "tests/browser/main_window_fixture.h"
#include "vcl/forms/application.h"
#include "vcl/testing/modal.h"

namespace browsertest {
namespace {

class StartupTest : public MainWindowTest {
 protected:
  // The directory carries the process id and is set as XDG_RUNTIME_DIR before a test creates an
  // event. Otherwise a running program or a parallel test could already hold the same event name.
  void SetUp() override {
    MainWindowTest::SetUp();
    // Named events of this test alone.
    runtime_ =
        std::filesystem::temp_directory_path() / ("velmora-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(runtime_);
    // The XDG rules ask for a runtime directory that only its owner can use.
    std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  }
  // The base class finishes first, while the directory still exists. The error code keeps a failed
  // removal from throwing out of the teardown.
  void TearDown() override {
    MainWindowTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(runtime_, ignored);
  }
  std::filesystem::path runtime_;
};

TEST_F(StartupTest, ASecondStartSaysTheProgramRunsAndEnds) {
  // The test plays the first instance by holding the event, so WinMain must find it taken.
  const platform::NamedEventCreation running = platform::CreateNamedEventHandle("KQ640SERIES");
  ASSERT_TRUE(running.handle.HoldsEvent());
  vcl::testing::ModalScript script;
  QString text;
  script.Then([&](vcl::TForm& box) {
    text = vcl::testing::MessageBoxText(box);
    box.SetModalResult(1);
  });
  EXPECT_EQ(startup::WinMain(), -1);
  ASSERT_EQ(script.Seen(), QStringList{"Message"});
  EXPECT_EQ(text, "Application is running.");
  EXPECT_TRUE(vcl::Application->Terminated());
  EXPECT_EQ(browser::fmBrowse, nullptr) << "no window was made";
  EXPECT_TRUE(running.handle.HoldsEvent()) << "the running instance keeps its event";
}

TEST_F(StartupTest, AFirstStartHoldsTheEventMakesTheWindowsAndRunsUntilExit) {
  StaticStartup();
  QStringList made;
  // Starts as true so that a handler that never got to look fails the check below.
  bool secondWouldRun = true;
  // Once the message loop runs: look, then Exit.
  QTimer user;
  user.setInterval(10);
  QObject::connect(&user, &QTimer::timeout, [&] {
    // The splash form is the last window in the expected order, so its existence shows that the
    // others are made. An open modal window is waited out as well.
    if (vcl::Application->ModalDepth() > 0 || shell::SplashForm == nullptr) return;
    // Stopped before Exit, so a further tick cannot run the handler again during shutdown.
    user.stop();
    for (vcl::TForm* form : vcl::AllForms()) made << form->Name();
    // Must be asked while WinMain is still running, since that is when the instance has to hold
    // its event.
    secondWouldRun = !platform::OpenNamedEventHandle("KQ640SERIES").IsOpen();
    browser::fmBrowse->quitClick(nullptr);
  });
  user.start();
  EXPECT_EQ(startup::WinMain(), 0);
  EXPECT_EQ(made, (QStringList{"fmBrowse", "fmKQ640Plus", "fmKQ642", "MessageForm", "UInterface",
                               "SplashForm"}));
  EXPECT_FALSE(secondWouldRun);
  EXPECT_EQ(vcl::Application->Title(), "Velmora Ridgeway Console");
  EXPECT_EQ(vcl::Application->MainForm(), browser::fmBrowse);
  AdoptProgram();  // WinMain's windows are freed after the test
}

}  // namespace
}  // namespace browsertest
