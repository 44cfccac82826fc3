/*
 * Sets up and takes down the program around a test. SetUp installs the fake driver and tray before
 * the application starts, StaticStartup runs the program's own start-up and then puts a fake sleep
 * in place, and StartProgram goes on to create the windows.
 */
#include "tests/browser/main_window_fixture.h"

#include <filesystem>

#include "browser/browse.h"
#include "browser/program_hooks.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq642/fm_kq642.h"
#include "link/state/link_state.h"
#include "shell/message_form.h"
#include "shell/splash_form.h"
#include "shell/startup/win_main.h"
#include "shell/uinterface.h"
#include "vcl/forms/application.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/application.h"

namespace browsertest {

void MainWindowTest::SetUp() {
  platform::SetActivePacketDriver(&driver_);
  platform::SetNotifyIconService(&tray_);
  vcl::testing::StartApplication();
  devlink::ResetLinkState();
}

void MainWindowTest::TearDown() {
  // The windows go first, while tray and driver are still installed: destroying the main window
  // removes its icon through the tray.
  FreeProgram();
  browser::RemoveProgramHooks();
  devlink::ResetLinkState();
  vcl::testing::ResetApplicationState();
  platform::SetNotifyIconService(nullptr);
  platform::SetActivePacketDriver(nullptr);
}

void MainWindowTest::StaticStartup() {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(VELMORA_SOURCE_DIR);
  const bool loaded = startup::StaticStartup();
  // Restored before the assertion, because a failing ASSERT_TRUE returns from this function at
  // once.
  std::filesystem::current_path(before);
  ASSERT_TRUE(loaded);
  sleep_ = std::make_unique<vcl::testing::FakeSleep>();
}

void MainWindowTest::StartProgram(bool firstSearch) {
  StaticStartup();
  startup::CreateProgramWindows();
  started_ = true;
  // Creating the main window arms this timer; stopping it keeps a search from starting when a test
  // handles messages.
  if (!firstSearch) browser::fmBrowse->LIAPP_Timer->SetEnabled(false);
}

void MainWindowTest::FreeProgram() {
  // A test may free the program itself; the call in TearDown then finds nothing left to do.
  if (!started_) return;
  startup::FreeProgramWindows();
  started_ = false;
}

}  // namespace browsertest
