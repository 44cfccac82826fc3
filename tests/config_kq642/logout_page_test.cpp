// The Logout page of the KQ642 window and its close query: the close box
// during a session shows the Logout page, No goes back, Yes closes; no
// closing while an operation runs; closing lets go of the adapter lock.
#include "browser/browse_state.h"
#include "config/kq642/kq642_state.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "tests/shell/test_support.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/group_box.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

constexpr int kEncryptionPosition = 4;

class LogoutTest : public Kq642WindowTest {
 protected:
  void SetUp() override {
    Kq642WindowTest::SetUp();
    ShowDevice(2, StationSettings());
    SelectNode(kEncryptionPosition);
  }
};

TEST_F(LogoutTest, CloseBoxDuringASessionShowsTheLogoutPageAndNoGoesBack) {
  ASSERT_EQ(window->SessionOpen, 1);
  window->Close();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->tvwKQ642->Selected(), config::kq642::LogoutNode);
  EXPECT_TRUE(window->gbxLogout->Visible());
  EXPECT_TRUE(window->HeartTimer->Enabled()) << "the session goes on";
  vcl::testing::UserClick(window->bbnCancel);
  EXPECT_EQ(window->tvwKQ642->Selected(), Node(kEncryptionPosition));
  EXPECT_TRUE(window->gbxConfEncry->Visible());
  EXPECT_TRUE(window->Visible());
}

TEST_F(LogoutTest, YesEndsTheSessionAndCloses) {
  window->Close();
  ASSERT_TRUE(window->Visible());
  browser::OperationInProgress = 1;
  vcl::testing::UserClick(window->bbnOK);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->SessionOpen, 0);
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_FALSE(window->HeartTimer->Enabled());
}

TEST_F(LogoutTest, CloseBoxDuringAnOperationOffersNoLogout) {
  ASSERT_EQ(window->SessionOpen, 1);
  vcl::TTreeNode* shown = window->tvwKQ642->Selected();
  window->StartOperation();
  window->Close();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->tvwKQ642->Selected(), shown);
  EXPECT_FALSE(window->gbxLogout->Visible());
  EXPECT_EQ(browser::OperationInProgress, 1);
  window->FinishOperation();
  window->Close();
  EXPECT_TRUE(window->gbxLogout->Visible());
}

TEST_F(LogoutTest, NoClosingWhileAnOperationRuns) {
  window->SessionOpen = 0;
  window->StartOperation();
  window->Close();
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(window->HeartTimer->Enabled()) << "the heartbeat is stopped all the same";
  window->FinishOperation();
  window->Close();
  EXPECT_FALSE(window->Visible());
}

TEST_F(LogoutTest, ClosingLetsGoOfTheAdapterLock) {
  // A runtime folder of this test alone: the lock is shared between processes.
  const shell::testing::TempFolder runtime;
  const shell::testing::EnvironmentGuard xdg("XDG_RUNTIME_DIR", runtime.path());
  ASSERT_TRUE(config::kq642::WindowSystem.CreateNamedEvent("UUP"));
  shell::CW32Y_System other;
  EXPECT_FALSE(other.CreateNamedEvent("UUP"));
  other.CloseNamedEvent();
  window->SessionOpen = 0;
  window->Close();
  EXPECT_TRUE(other.CreateNamedEvent("UUP"));
  other.CloseNamedEvent();
}

}  // namespace
}  // namespace kq642test
