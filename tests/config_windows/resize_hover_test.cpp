// Resizing (the minimum size, the splitter's limits) and the Logout block's
// shadow, in both windows.
#include "tests/config_windows/both_windows.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/splitter.h"

namespace configtest {
namespace {

template <class Window>
class ResizeHoverTest : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    this->ShowAccessPoint();
  }
  int PageWidth() const {
    return this->window->pnlBottom->Width() - this->window->PageSplitter()->Left();
  }
  int LogoutShadowOffset() const {
    return this->window->lblLogoutSd->Left() - this->window->pnlLogout->Left();
  }
};

TYPED_TEST_SUITE(ResizeHoverTest, BothWindows, WindowName);

TYPED_TEST(ResizeHoverTest, TheWindowKeepsItsMinimumSize) {
  auto* const window = this->window;
  int width = 600;
  int height = 500;
  bool resize = true;
  window->FormCanResize(window, width, height, resize);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 550);
  width = 900;
  height = 700;
  window->FormCanResize(window, width, height, resize);
  EXPECT_EQ(width, 900);
  EXPECT_EQ(height, 700);
  window->SetBounds(window->Left(), window->Top(), 300, 200);
  EXPECT_EQ(window->Width(), 640);
  EXPECT_EQ(window->Height(), 550);
}

TYPED_TEST(ResizeHoverTest, TheSplitterLeavesRoomForPagesAndTree) {
  auto* const window = this->window;
  vcl::TSplitter* splitter = window->PageSplitter();
  bool accept = true;
  int size = window->Width() - 300;
  splitter->OnCanResize(splitter, size, accept);
  EXPECT_EQ(size, window->Width() - 445);
  size = 20;
  splitter->OnCanResize(splitter, size, accept);
  EXPECT_EQ(size, 50);
  size = 120;
  splitter->OnCanResize(splitter, size, accept);
  EXPECT_EQ(size, 120);
  EXPECT_TRUE(accept);

  // Dragged as a user does: the tree pane stops at both limits.
  splitter->BeginDrag(1000);
  splitter->Drag(1400);
  EXPECT_EQ(window->pnlTreeviewBG->Width(), window->Width() - 445);
  EXPECT_EQ(splitter->Left(), window->Width() - 445);
  splitter->Drag(700);
  splitter->EndDrag();
  EXPECT_EQ(window->pnlTreeviewBG->Width(), 50);
  EXPECT_EQ(window->pnlConfBGGen->Left(), (this->PageWidth() - 400) / 2) << "the pages follow";
}

TYPED_TEST(ResizeHoverTest, TheLogoutShadowMovesBetweenTwoAndFivePixels) {
  auto* const window = this->window;
  this->SelectNode(TypeParam::kLogoutNode);
  EXPECT_EQ(this->LogoutShadowOffset(), 2);
  window->pnlLogoutMouseMove(nullptr, 0, 1, 1);
  EXPECT_EQ(this->LogoutShadowOffset(), 5);
  EXPECT_EQ(window->lblLogoutSd->Top(), window->pnlLogout->Top() + 5);
  window->gbxLogoutMouseMove(nullptr, 0, 1, 1);
  EXPECT_EQ(this->LogoutShadowOffset(), 2);
  EXPECT_EQ(window->lblLogoutSd->Top(), window->pnlLogout->Top() + 2);
  EXPECT_EQ(window->pnlLogout->BevelInner(), vcl::bvRaised) << "its bevel never changes";
}

}  // namespace
}  // namespace configtest
