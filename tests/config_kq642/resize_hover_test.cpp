// The KQ642 window's pages centred at every width (the settings-file page
// keeps its stored place) and the hover effect of its page blocks (what
// both windows do alike is in tests/config_windows).
#include <tuple>
#include <vector>

#include "browser/browse_state.h"
#include "config/shared/page_blocks.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/controls/splitter.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

using W = config::TfmKQ642;
using MouseMove = void (W::*)(vcl::TObject*, vcl::TShiftState, int, int);

// A block of a page: its panel and its shadow label.
struct Block {
  // Both fields are pointers to members, so a Block names controls of the class, not of one
  // window. They are resolved with window->*block.panel when a check runs, which lets the
  // constants below exist before a window does.
  vcl::TPanel* W::*panel;
  vcl::TLabel* W::*shadow;
};
constexpr Block kInformation{&W::pnlInforBGGen, &W::lblInforSdGen};
constexpr Block kGeneral{&W::pnlConfBGGen, &W::lblConfSdGen};
constexpr Block kIeee{&W::pnlConfBGIEEE80211, &W::lblConfSdIEEE80211};
constexpr Block kStatus{&W::pnlConfBGStatus, &W::lblConfSdStatus};
constexpr Block kEncryption{&W::pnlConfBGEncry, &W::lblConfSdEncry};
constexpr Block kAccess{&W::pnlConfBGAC, &W::lblConfSdAC};
constexpr Block kParameters{&W::pnlConfBGParam, &W::lblConfSDParam};
constexpr Block kHiddenAp{&W::pnlConfBGHiddenAP, &W::labConfSDHiddenAP};
constexpr Block kAnyIp{&W::pnlConfBGAnyip, &W::lblConfSDAnyip};
constexpr Block kTcpIp{&W::pnlTcpipBGGen, &W::lblTcpipSdGen};
constexpr Block kUpgrade{&W::pnlFwBGUpgrade, &W::lblFwSdUpgrade};
constexpr Block kPassword{&W::pnlConfBGAdmin, &W::lblConfSdAdmin};
// The hover test walks this array to find blocks lowered by mistake, so a hover block left out of
// it would escape that check. The settings-file page's panel, pnlbackground3, is absent because it
// has no hover effect.
const Block kAllBlocks[] = {kInformation, kGeneral,  kIeee,  kStatus, kEncryption, kAccess,
                            kParameters,  kHiddenAp, kAnyIp, kTcpIp,  kUpgrade,    kPassword};

class ResizeHoverTest : public Kq642WindowTest {
 protected:
  // The base SetUp comes first because ShowDevice works on the fixture's window. Role 1 is the
  // access point.
  void SetUp() override {
    Kq642WindowTest::SetUp();
    ShowDevice(1, AccessPointSettings());
  }
  // Measured from the splitter's left edge to the right end of the bottom panel, so the splitter's
  // own width counts as part of the page.
  int PageWidth() const { return window->pnlBottom->Width() - window->slrKQ642->Left(); }
  // A block is raised when its bevel is raised and its shadow lies 5 pixels
  // right of and below its panel.
  bool Raised(const Block& block) const {
    const vcl::TPanel* panel = window->*block.panel;
    const vcl::TLabel* shadow = window->*block.shadow;
    return panel->BevelInner() == vcl::bvRaised && shadow->Left() == panel->Left() + 5 &&
           shadow->Top() == panel->Top() + 5;
  }
  // This is not the negation of Raised. A block with a raised bevel and a shadow 2 pixels off
  // satisfies neither, so a half-finished change fails whichever of the two a test expects.
  bool Lowered(const Block& block) const {
    const vcl::TPanel* panel = window->*block.panel;
    const vcl::TLabel* shadow = window->*block.shadow;
    return panel->BevelInner() == vcl::bvNone && shadow->Left() == panel->Left() &&
           shadow->Top() == panel->Top();
  }
  // The logout button rests with its shadow 2 pixels to the right, not 0, and is raised at 5.
  // Lowered would therefore never hold for it, which is why it is measured here and kept out of
  // kAllBlocks.
  int LogoutShadowOffset() const { return window->lblLogoutSd->Left() - window->pnlLogout->Left(); }
};

TEST_F(ResizeHoverTest, PagesStayCentredButTheSettingsFilePageStaysPut) {
  // These three are read before the first resize, since the loop compares each width against them.
  const int storedLeft = window->pnlbackground3->Left();
  const int storedShadowLeft = window->lblShadow11->Left();
  const int storedHeadlineLeft = window->lblConfSystemSttings->Left();
  for (int pageWidth : {488, 600, 700}) {
    // The window is widened or narrowed by the difference between the wanted and the present page
    // width. With a page of 488 and a target of 600 it grows by 112. This works as long as the
    // splitter stays put and the bottom panel follows the window, which the assertion confirms.
    window->SetWidth(window->Width() + pageWidth - PageWidth());
    ASSERT_EQ(PageWidth(), pageWidth);
    // The blocks are centred as 400 pixels wide: a page of 488 gives a left edge of 44, 600 gives
    // 100 and 700 gives 150.
    const int left = (pageWidth - 400) / 2;
    for (const auto& [headline, panel, shadow] :
         {std::tuple{window->lblInformation, window->pnlInforBGGen, window->lblInforSdGen},
          std::tuple{window->lblConfStatus, window->pnlConfBGStatus, window->lblConfSdStatus},
          std::tuple{window->lblConfAC, window->pnlConfBGAC, window->lblConfSdAC},
          std::tuple{window->labAnyIP, window->pnlConfBGAnyip, window->lblConfSDAnyip},
          std::tuple{window->lblTCPIP, window->pnlTcpipBGGen, window->lblTcpipSdGen},
          std::tuple{window->lblConfPassword, window->pnlConfBGAdmin, window->lblConfSdAdmin}}) {
      EXPECT_EQ(headline->Left(), left) << pageWidth << " " << panel->Name().toStdString();
      EXPECT_EQ(panel->Left(), left) << pageWidth;
      EXPECT_EQ(shadow->Left(), left) << pageWidth;
      // Equal left and top edges mean the shadow is hidden behind its panel, so resizing must
      // place the blocks in their lowered position.
      EXPECT_EQ(shadow->Top(), panel->Top()) << pageWidth;
    }
    EXPECT_EQ(window->pnlbackground3->Left(), storedLeft) << pageWidth;
    EXPECT_EQ(window->lblShadow11->Left(), storedShadowLeft) << pageWidth;
    EXPECT_EQ(window->lblConfSystemSttings->Left(), storedHeadlineLeft) << pageWidth;
    EXPECT_EQ(window->pnlbackground3->BevelInner(), vcl::bvRaised);
    // The logout button is centred as 360 pixels wide, giving 64, 120 and 170 for the three
    // widths. Its shadow keeps the resting offset of 2, so it lands at 66, 122 and 172.
    const int logout = (pageWidth - 360) / 2;
    EXPECT_EQ(window->pnlLogout->Left(), logout);
    EXPECT_EQ(window->lblLogoutCap->Left(), logout);
    EXPECT_EQ(window->lblLogoutSd->Left(), logout + 2);
    // The two captions meet at the middle of the title bar: the first ends there and the second
    // begins there.
    const int middle = window->pnlKQ642->Width() / 2;
    EXPECT_EQ(window->lblCaption->Left() + window->lblCaption->Width(), middle);
    EXPECT_EQ(window->lblSubCaption->Left(), middle);
    EXPECT_EQ(window->tvwKQ642->Height(), window->MainScrollBox->Height() - 5);
    // Column widths are integer fractions of this width, so remainders are dropped. The
    // expectations must divide the same way or they could be off by a pixel.
    const int listWidth = window->ClientWidth() - (window->slrKQ642->Left() + 1 + 2);
    EXPECT_EQ(window->lvwApBrowser->Columns()->Items(2)->Width(), listWidth / 6);
    EXPECT_EQ(window->lvwStation->Columns()->Items(3)->Width(), listWidth / 4);
  }
}

TEST_F(ResizeHoverTest, TheBrowserColumnsFitTheListAtTheStoredSize) {
  // The fit is claimed for this width alone, so the test stops if the stored size changes instead
  // of judging another layout.
  ASSERT_EQ(window->ClientWidth(), 641) << "the stored client width";
  SelectNode(8);
  int total = 0;
  for (int i = 0; i < window->lvwApBrowser->Columns()->Count(); ++i) {
    total += window->lvwApBrowser->Columns()->Items(i)->Width();
  }
  EXPECT_LE(total, window->lvwApBrowser->ClientWidth()) << "no horizontal scrolling";
}

TEST_F(ResizeHoverTest, EachHoverHandlerRaisesItsBlockAndLowersItsSiblings) {
  struct Case {
    const char* handler;
    MouseMove move;
    // Holds at most one block in the table below; the preparation loop looks at raises[0] and
    // would ignore a second.
    std::vector<Block> raises;
    std::vector<Block> lowers;
  };
  // A block's handler raises that block and lowers the others on its page, while a page's handler
  // lowers all its blocks. The title bar and the bottom panel act on the general page's three
  // blocks and leave the other pages alone.
  const Case cases[] = {
      {"information block", &W::pnlInforBGGenMouseMove, {kInformation}, {}},
      {"information page", &W::gbxInfGenMouseMove, {}, {kInformation}},
      {"general block", &W::pnlConfBGGenMouseMove, {kGeneral}, {kIeee, kStatus}},
      {"802.11 block", &W::pnlConfBGIEEE80211MouseMove, {kIeee}, {kGeneral, kStatus}},
      {"status block", &W::pnlConfBGStatusMouseMove, {kStatus}, {kGeneral, kIeee}},
      {"general page", &W::gbxConfGenMouseMove, {}, {kGeneral, kIeee, kStatus}},
      {"title bar", &W::pnlKQ642MouseMove, {}, {kGeneral, kIeee, kStatus}},
      {"bottom panel", &W::pnlBottomMouseMove, {}, {kGeneral, kIeee, kStatus}},
      {"encryption block", &W::pnlConfBGEncryMouseMove, {kEncryption}, {}},
      {"encryption page", &W::gbxConfEncryMouseMove, {}, {kEncryption}},
      {"access block", &W::pnlConfBGACMouseMove, {kAccess}, {}},
      {"access page", &W::gbxConfAccessControlMouseMove, {}, {kAccess}},
      {"parameter block", &W::pnlConfBGParamMouseMove, {kParameters}, {kHiddenAp, kAnyIp}},
      {"hidden AP block", &W::pnlConfBGHiddenAPMouseMove, {kHiddenAp}, {kParameters, kAnyIp}},
      {"any IP block", &W::pnlConfBGAnyipMouseMove, {kAnyIp}, {kParameters, kHiddenAp}},
      {"advanced page", &W::gbxConfAdvancedMouseMove, {}, {kParameters, kHiddenAp, kAnyIp}},
      {"TCP/IP block", &W::pnlTcpipBGGenMouseMove, {kTcpIp}, {}},
      {"TCP/IP page", &W::gbxTcpIpGenMouseMove, {}, {kTcpIp}},
      {"upgrade block", &W::pnlFwBGUpgradeMouseMove, {kUpgrade}, {}},
      {"upgrade page", &W::gbxFwUpgradeMouseMove, {}, {kUpgrade}},
      {"password block", &W::pnlConfBGAdminMouseMove, {kPassword}, {}},
      {"password page", &W::gbxAdPasswordMouseMove, {}, {kPassword}},
  };
  for (const Case& c : cases) {
    // Every block raised but the one the handler raises.
    window->ResetHoverEffects();
    for (const Block& block : kAllBlocks) {
      // The block to be raised starts lowered and the rest start raised, so either change must
      // come from the handler. The empty check has to come first, because page handlers raise
      // nothing and raises[0] would not exist.
      if (c.raises.empty() || (block.panel != c.raises[0].panel)) {
        config::RaiseBlock(window->*block.panel, window->*block.shadow, 5, 5);
      }
    }
    (window->*c.move)(nullptr, 0, 1, 1);
    for (const Block& block : c.raises) EXPECT_TRUE(Raised(block)) << c.handler;
    for (const Block& block : c.lowers) EXPECT_TRUE(Lowered(block)) << c.handler;
    // Starts at the expected number of lowered blocks and drops by one for each found. The general
    // block's handler expects 2 and finds two, giving 0. An extra lowered block would leave -1, a
    // missed one 1.
    int touched = static_cast<int>(c.lowers.size());
    for (const Block& block : kAllBlocks) {
      if (Lowered(block)) --touched;
    }
    EXPECT_EQ(touched, 0) << c.handler << ": only its siblings are lowered";
  }
}

TEST_F(ResizeHoverTest, MovingBetweenSiblingBlocksAsAUserDoes) {
  SelectNode(3);
  // Unlike the direct handler calls above, these moves are made on the controls, so the test also
  // depends on the handlers being connected to them.
  vcl::testing::UserMouseMove(window->pnlConfBGGen, 2, 2);
  EXPECT_TRUE(Raised(kGeneral));
  vcl::testing::UserMouseMove(window->pnlConfBGIEEE80211, 200, 3);
  EXPECT_TRUE(Raised(kIeee));
  EXPECT_TRUE(Lowered(kGeneral));
  // Over one of its controls the panel gets no move: the block stays raised.
  vcl::testing::UserMouseMove(window->edtESSID, 2, 2);
  EXPECT_TRUE(Raised(kIeee));
  // A point 3 pixels from the left and bottom edges lies on the page itself, not on a block, so
  // the page's handler runs and lowers what was raised.
  vcl::testing::UserMouseMove(window->gbxConfGen, 3, window->gbxConfGen->Height() - 3);
  EXPECT_TRUE(Lowered(kIeee));
}

TEST_F(ResizeHoverTest, TheSettingsFileBlockHasNoHoverEffect) {
  window->ShowPage(1, 4);
  vcl::testing::UserMouseMove(window->pnlbackground3, 5, 5);
  vcl::testing::UserMouseMove(window->gbxConfLog, 3, window->gbxConfLog->Height() - 3);
  EXPECT_EQ(window->pnlbackground3->BevelInner(), vcl::bvRaised);
  // The bevel is raised while the shadow sits right behind the panel. That is neither Raised nor
  // Lowered, so the parts are checked one by one.
  EXPECT_EQ(window->lblShadow11->Left(), window->pnlbackground3->Left());
  EXPECT_EQ(window->lblShadow11->Top(), window->pnlbackground3->Top());
  window->ResetHoverEffects();
  EXPECT_EQ(window->pnlbackground3->BevelInner(), vcl::bvRaised) << "reset leaves it raised";
}

TEST_F(ResizeHoverTest, WithoutAnimationNothingMovesButResetStillLowersEveryBlock) {
  // Must run while animation is still on: this call moves the logout shadow to the offset of 5
  // that is expected further down.
  window->pnlLogoutMouseMove(nullptr, 0, 1, 1);
  for (const Block& block : kAllBlocks) {
    config::RaiseBlock(window->*block.panel, window->*block.shadow, 5, 5);
  }
  browser::AnimationEnabled = 0;
  // With animation on, these two handlers would lower the general page's blocks and the logout
  // button. Both staying raised shows that the switch stops lowering as well as raising.
  window->gbxConfGenMouseMove(nullptr, 0, 1, 1);
  window->gbxLogoutMouseMove(nullptr, 0, 1, 1);
  EXPECT_TRUE(Raised(kGeneral));
  EXPECT_EQ(LogoutShadowOffset(), 5);
  // The reset ignores the switch, otherwise a block raised when animation was turned off would
  // stay that way.
  window->ResetHoverEffects();
  for (const Block& block : kAllBlocks) {
    EXPECT_TRUE(Lowered(block)) << (window->*block.panel)->Name().toStdString();
  }
  EXPECT_EQ(LogoutShadowOffset(), 2);
}

}  // namespace
}  // namespace kq642test
