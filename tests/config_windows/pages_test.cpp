// The small-screen rule of both windows' pages: on a screen lower than 600
// pixels the tall pages are 500 pixels high and scroll, the others fill the
// scroll box.
#include <QRect>
#include <initializer_list>
#include <vector>

#include "tests/config_windows/both_windows.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/testing/fakes.h"

namespace configtest {
namespace {

// The walk positions of each window's tall pages and of some of the others.
template <class Window>
struct Pages;
template <>
struct Pages<kq640test::Kq640WindowTest> {
  // General, Encryption, WDS, Access Control, Advanced.
  static inline const std::vector<int> kTall = {3, 4, 5, 6, 9};
  static inline const std::vector<int> kOthers = {7};
};
template <>
struct Pages<kq642test::Kq642WindowTest> {
  // General, Encryption, Advanced, Access Control.
  static inline const std::vector<int> kTall = {3, 4, 5, 6};
  static inline const std::vector<int> kOthers = {0, 8, 10, 12};
};

BOTH_WINDOWS_TEST_SUITE(PagesTest);

TYPED_TEST(PagesTest, SmallScreenPagesScrollAtFiveHundredPixels) {
  auto* const window = this->window;
  const std::vector<int>& tall = Pages<TypeParam>::kTall;
  {
    vcl::testing::ScreenHeight screen(480);
    this->ShowAccessPoint();
    for (int position : tall) {
      this->SelectNode(position);
      vcl::TGroupBox* page = this->VisiblePage();
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(page->Align(), vcl::alNone) << position;
      EXPECT_EQ(page->BoundsRect(), QRect(0, 0, window->MainScrollBox->Width(), 500)) << position;
    }
    // The other pages fill the scroll box whatever the screen.
    for (int position : Pages<TypeParam>::kOthers) {
      this->SelectNode(position);
      ASSERT_NE(this->VisiblePage(), nullptr);
      EXPECT_EQ(this->VisiblePage()->Align(), vcl::alClient) << position;
    }
  }
  vcl::testing::ScreenHeight screen(600);
  this->SelectNode(0);
  for (int position : tall) {
    this->SelectNode(position);
    EXPECT_EQ(this->VisiblePage()->Align(), vcl::alClient) << position;
  }
}

}  // namespace
}  // namespace configtest
