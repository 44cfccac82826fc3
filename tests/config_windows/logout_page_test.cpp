// The Logout page and the close query, in both windows: the close box during
// a session shows the Logout page, No goes back, Yes closes; no closing while
// an operation runs; closing lets go of the adapter lock.
#include "browser/browse_state.h"
#include "config/shared/window_unit_state.h"
#include "shell/cw32y_system.h"
#include "tests/config_windows/both_windows.h"
#include "tests/shell/test_support.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/group_box.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace configtest {
namespace {

constexpr int kEncryptionNode = 4;

template <class Window>
class LogoutTest : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    this->ShowAccessPoint();
    this->SelectNode(kEncryptionNode);
  }
  config::WindowUnitState& Unit() { return this->window->UnitState(); }
};

TYPED_TEST_SUITE(LogoutTest, BothWindows, WindowName);

TYPED_TEST(LogoutTest, CloseBoxDuringASessionShowsTheLogoutPage) {
  auto* const window = this->window;
  ASSERT_EQ(window->SessionOpen, 1);
  window->Close();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->PageTree()->Selected(), this->Unit().LogoutNode);
  EXPECT_TRUE(window->gbxLogout->Visible());
  EXPECT_TRUE(window->HeartTimer->Enabled()) << "the session goes on";
}

TYPED_TEST(LogoutTest, NoGoesBackToThePageShownBefore) {
  auto* const window = this->window;
  window->Close();
  vcl::TTreeNode* before = this->Unit().PreviousNode;
  EXPECT_EQ(before, this->Node(kEncryptionNode));
  vcl::testing::UserClick(window->bbnCancel);
  EXPECT_EQ(window->PageTree()->Selected(), before);
  EXPECT_TRUE(window->gbxConfEncry->Visible());
  EXPECT_TRUE(window->Visible());
}

TYPED_TEST(LogoutTest, YesEndsTheSessionAndCloses) {
  auto* const window = this->window;
  window->Close();
  ASSERT_TRUE(window->Visible());
  browser::OperationInProgress = 1;
  vcl::testing::UserClick(window->bbnOK);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->SessionOpen, 0);
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_FALSE(window->HeartTimer->Enabled());
}

TYPED_TEST(LogoutTest, CloseBoxDuringAnOperationOffersNoLogout) {
  auto* const window = this->window;
  ASSERT_EQ(window->SessionOpen, 1);
  vcl::TTreeNode* shown = window->PageTree()->Selected();
  window->StartOperation();
  window->Close();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->PageTree()->Selected(), shown);
  EXPECT_FALSE(window->gbxLogout->Visible());
  EXPECT_EQ(browser::OperationInProgress, 1);
  window->FinishOperation();
  window->Close();
  EXPECT_TRUE(window->gbxLogout->Visible());
}

TYPED_TEST(LogoutTest, NoClosingWhileAnOperationRuns) {
  auto* const window = this->window;
  window->SessionOpen = 0;
  window->StartOperation();
  window->Close();
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(window->HeartTimer->Enabled()) << "the heartbeat is stopped all the same";
  window->FinishOperation();
  window->Close();
  EXPECT_FALSE(window->Visible());
}

TYPED_TEST(LogoutTest, ClosingLetsGoOfTheAdapterLock) {
  auto* const window = this->window;
  // A runtime folder of this test alone: the lock is shared between processes.
  const shell::testing::TempFolder runtime;
  const shell::testing::EnvironmentGuard xdg("XDG_RUNTIME_DIR", runtime.path());
  ASSERT_TRUE(this->Unit().WindowSystem.CreateNamedEvent("UUP"));
  shell::CW32Y_System other;
  EXPECT_FALSE(other.CreateNamedEvent("UUP"));
  other.CloseNamedEvent();
  window->SessionOpen = 0;
  window->Close();
  EXPECT_TRUE(other.CreateNamedEvent("UUP"));
  other.CloseNamedEvent();
}

}  // namespace
}  // namespace configtest
