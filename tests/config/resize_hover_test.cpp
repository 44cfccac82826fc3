// The KQ640 window's pages centred at every width and the hover effect of
// its page blocks (what both windows do alike is in tests/config_windows).
#include "browser/browse_state.h"
#include "tests/config/kq640_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/controls/splitter.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

// The fixture shows an access-point model before each test. The tests read a block's state from
// two things that change separately, the bevel of its panel and the place of its shadow label.
class ResizeHoverTest : public Kq640WindowTest {
 protected:
  void SetUp() override {
    Kq640WindowTest::SetUp();
    ShowDevice("KQ640+", AccessPointSettings());
  }
  // The width of the page area, measured from the left edge of the splitter to the right end of
  // the bottom panel.
  int PageWidth() const { return window->pnlBottom->Width() - window->slrKQ640Plus->Left(); }
  // A block is raised when its bevel is raised and its shadow lies 5 pixels
  // right of and below its panel.
  static bool Raised(const vcl::TPanel* panel, const vcl::TLabel* shadow) {
    return panel->BevelInner() == vcl::bvRaised && shadow->Left() == panel->Left() + 5 &&
           shadow->Top() == panel->Top() + 5;
  }
  // This is not the negation of Raised: a block with a raised bevel and its shadow straight under
  // the panel is neither, which is the state a resize leaves behind. Tests should therefore ask
  // for the state they mean instead of negating the other one.
  static bool Lowered(const vcl::TPanel* panel, const vcl::TLabel* shadow) {
    return panel->BevelInner() == vcl::bvNone && shadow->Left() == panel->Left() &&
           shadow->Top() == panel->Top();
  }
  bool GeneralRaised() const { return Raised(window->pnlConfBGGen, window->lblConfSdGen); }
  bool IeeeRaised() const { return Raised(window->pnlConfBGIEEE80211, window->lblConfSdIEEE80211); }
  // The Logout shadow rests 2 pixels from its panel, not at the same place as the other shadows,
  // so Lowered would be false for it even at rest.
  int LogoutShadowOffset() const { return window->lblLogoutSd->Left() - window->pnlLogout->Left(); }
};

TEST_F(ResizeHoverTest, PagesStayCentredAtEveryWidth) {
  for (int pageWidth : {488, 600, 700}) {
    // Widens or narrows the window by the difference to the wanted page width. This relies on the
    // page area taking up the whole change, which the assertion below confirms before any position
    // is compared.
    window->SetWidth(window->Width() + pageWidth - PageWidth());
    ASSERT_EQ(PageWidth(), pageWidth);
    // The blocks are 400 pixels wide, so half of what is left over is the margin: 44 for a page of
    // 488, 100 for 600 and 150 for 700.
    const int left = (pageWidth - 400) / 2;
    for (const auto& [headline, panel, shadow] :
         {std::tuple{window->lblConfGenCap1, window->pnlConfBGGen, window->lblConfSdGen},
          std::tuple{window->labAnyIP, window->pnlConfBGAnyip, window->lblConfSDAnyip},
          std::tuple{window->lblTCPIP, window->pnlTcpipBGGen, window->lblTcpipSdGen},
          std::tuple{window->lblConfPassword, window->pnlConfBGAdmin, window->lblConfSdAdmin}}) {
      EXPECT_EQ(headline->Left(), left) << pageWidth;
      EXPECT_EQ(panel->Left(), left) << pageWidth;
      EXPECT_EQ(shadow->Left(), left) << pageWidth;
      EXPECT_EQ(shadow->Top(), panel->Top()) << pageWidth;
    }
    const int logout = (pageWidth - 360) / 2;
    EXPECT_EQ(window->pnlLogout->Left(), logout);
    EXPECT_EQ(window->lblLogoutCap->Left(), logout);
    EXPECT_EQ(window->lblLogoutSd->Left(), logout + 2);
    EXPECT_EQ(window->lblLogoutSd->Top(), window->pnlLogout->Top() + 2);
    // The title ends exactly where the subtitle begins, at the middle of the panel, so the two
    // read as one line at any of these widths.
    const int middle = window->pnlKQ640Plus->Width() / 2;
    EXPECT_EQ(window->lblCaption->Left() + window->lblCaption->Width(), middle);
    EXPECT_EQ(window->lblSubCaption->Left(), middle);
    EXPECT_EQ(window->tvwKQ640Plus->Height(), window->MainScrollBox->Height() - 5);
    // The width left for a list is the client area without everything up to the splitter's left
    // edge and 3 more pixels. The checked columns take a sixth and a quarter of it, rounded down
    // by the integer division.
    const int listWidth = window->ClientWidth() - (window->slrKQ640Plus->Left() + 1 + 2);
    EXPECT_EQ(window->lvwApBrowser->Columns()->Items(2)->Width(), listWidth / 6);
    EXPECT_EQ(window->lvwStation->Columns()->Items(3)->Width(), listWidth / 4);
  }
  // The example of a page 488 wide.
  window->SetWidth(window->Width() + 488 - PageWidth());
  // Fixed numbers check the layout apart from the formulas above: (488 - 400) / 2 = 44, (488 -
  // 360) / 2 = 64, and 2 more for the Logout shadow.
  EXPECT_EQ(window->pnlConfBGGen->Left(), 44);
  EXPECT_EQ(window->pnlLogout->Left(), 64);
  EXPECT_EQ(window->lblLogoutSd->Left(), 66);
}

TEST_F(ResizeHoverTest, MovingBetweenSiblingBlocksRaisesOneAndLowersTheOther) {
  SelectNode(3);
  vcl::testing::UserMouseMove(window->pnlConfBGGen, 2, 2);
  EXPECT_TRUE(GeneralRaised());
  // The pointer goes straight from one block to the other without touching the page between them,
  // so the move over the second block has to lower the first as well.
  vcl::testing::UserMouseMove(window->pnlConfBGIEEE80211, 200, 3);
  EXPECT_TRUE(IeeeRaised());
  EXPECT_TRUE(Lowered(window->pnlConfBGGen, window->lblConfSdGen));
  // The title bar and the bottom panel lower the General page's blocks only.
  window->pnlConfBGEncryMouseMove(nullptr, 0, 1, 1);
  window->pnlKQ640PlusMouseMove(nullptr, 0, 1, 1);
  EXPECT_TRUE(Lowered(window->pnlConfBGIEEE80211, window->lblConfSdIEEE80211));
  // The encryption block was raised by calling its handler directly while the General page is
  // shown. It stays up here because only a move over its own page, made below, lowers it.
  EXPECT_TRUE(Raised(window->pnlConfBGEncry, window->lblConfSdEncry));
  window->gbxConfEncryMouseMove(nullptr, 0, 1, 1);
  EXPECT_TRUE(Lowered(window->pnlConfBGEncry, window->lblConfSdEncry));

  // The same rule on the Advanced page: raising the second block lowers its sibling, and a move
  // over the page around them lowers the last one.
  window->pnlConfBGParamMouseMove(nullptr, 0, 1, 1);
  window->pnlConfBGAnyipMouseMove(nullptr, 0, 1, 1);
  EXPECT_TRUE(Raised(window->pnlConfBGAnyip, window->lblConfSDAnyip));
  EXPECT_TRUE(Lowered(window->pnlConfBGParam, window->lblConfSDParam));
  window->gbxConfAdvancedMouseMove(nullptr, 0, 1, 1);
  EXPECT_TRUE(Lowered(window->pnlConfBGAnyip, window->lblConfSDAnyip));
}

TEST_F(ResizeHoverTest, ARaisedBlockStaysUntilThePageAroundItIsCrossed) {
  SelectNode(3);
  window->pnlConfBGGenMouseMove(nullptr, 0, 1, 1);
  // The second move must not shift the shadow again: an offset of 10 instead of 5 would make
  // Raised false.
  window->pnlConfBGGenMouseMove(nullptr, 0, 2, 2);
  EXPECT_TRUE(GeneralRaised()) << "a raised block is left alone";
  // Over one of its controls the panel gets no move: the block stays raised.
  vcl::testing::UserMouseMove(window->edtApName, 2, 2);
  EXPECT_TRUE(GeneralRaised());
  // After a resize the bevel stays, the shadow is back under the panel.
  window->SetWidth(window->Width() + 40);
  EXPECT_EQ(window->pnlConfBGGen->BevelInner(), vcl::bvRaised);
  EXPECT_EQ(window->lblConfSdGen->Left(), window->pnlConfBGGen->Left());
  // A point 3 pixels above the lower edge of the group box, so that the move reaches the page
  // itself and not one of the blocks on it.
  vcl::testing::UserMouseMove(window->gbxConfGen, 3, window->gbxConfGen->Height() - 3);
  EXPECT_TRUE(Lowered(window->pnlConfBGGen, window->lblConfSdGen));
  // The raise must start from a fully lowered block: with the half state of the resize still in
  // place the shadow would not move out again.
  window->pnlConfBGGenMouseMove(nullptr, 0, 1, 1);
  EXPECT_TRUE(GeneralRaised());
}

TEST_F(ResizeHoverTest, WithoutAnimationNothingMovesButResetStillLowers) {
  SelectNode(3);
  // Three blocks on three different pages are raised while the animation is still on, so that the
  // reset at the end has something to lower on each of them.
  window->pnlConfBGGenMouseMove(nullptr, 0, 1, 1);
  window->pnlLogoutMouseMove(nullptr, 0, 1, 1);
  window->pnlFwBGUpgradeMouseMove(nullptr, 0, 1, 1);
  browser::AnimationEnabled = 0;
  // With the animation off neither direction works: the IEEE block is not raised, and the move
  // over the page does not lower the General block.
  window->pnlConfBGIEEE80211MouseMove(nullptr, 0, 1, 1);
  window->gbxConfGenMouseMove(nullptr, 0, 1, 1);
  EXPECT_TRUE(GeneralRaised());
  EXPECT_FALSE(IeeeRaised());
  // The reset does not look at AnimationEnabled. If it did, blocks raised before the animation was
  // switched off would stay raised.
  window->ResetHoverEffects();
  EXPECT_TRUE(Lowered(window->pnlConfBGGen, window->lblConfSdGen));
  EXPECT_TRUE(Lowered(window->pnlFwBGUpgrade, window->lblFwSdUpgrade));
  EXPECT_EQ(LogoutShadowOffset(), 2);
}

}  // namespace
}  // namespace kq640test
