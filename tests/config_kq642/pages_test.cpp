// The page tree for each role: which page each node shows, the title and
// status texts and the General page's Status block by role (the
// small-screen rule of both windows is in tests/config_windows). The
// settings-file, TCP/IP and station-list pages are never shown.
#include <string>

#include "config/kq642/kq642_state.h"
#include "tests/config/window_testing/general_page_layout.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/controls/status_bar.h"
#include "vcl/misc/image_list.h"
#include "vcl/testing/fakes.h"

namespace kq642test {
namespace {

using W = config::TfmKQ642;

class PagesTest : public Kq642WindowTest {
 protected:
  // The page is a pointer to member, so a table row can name a group box without having a window.
  // The numbers top and child are the pair expected in CurrentTopPage and CurrentChildPage after
  // the selection.
  struct Case {
    int walkPosition;
    vcl::TGroupBox* W::*page;
    int top;
    int child;
  };
  // Selects the nodes in the order given, so each row also checks that the page of the row before
  // was hidden again: VisiblePage fails when it finds two.
  void ExpectPages(std::initializer_list<Case> cases, const char* role) {
    for (const Case& c : cases) {
      SelectNode(c.walkPosition);
      EXPECT_EQ(VisiblePage(), window->*c.page) << role << " " << c.walkPosition;
      EXPECT_EQ((window->*c.page)->Align(), vcl::alClient) << role << " " << c.walkPosition;
      EXPECT_EQ(window->CurrentTopPage, c.top) << role << " " << c.walkPosition;
      EXPECT_EQ(window->CurrentChildPage, c.child) << role << " " << c.walkPosition;
      for (vcl::TGroupBox* never : {window->gbxConfLog, window->gbxTcpIpGen, window->gbxStatGen}) {
        EXPECT_FALSE(never->Visible()) << never->Name().toStdString();
      }
    }
  }
};

TEST_F(PagesTest, EachNodeShowsItsPageForEachRole) {
  ShowDevice(1, AccessPointSettings());
  // A top-level node shows the page of its first child, so both give child 0: positions 2 and 3
  // are both (1, 0). Position 6 is the fourth child of Configuration, hence (1, 3).
  ExpectPages({{0, &W::gbxInfGen, 0, 0},
               {1, &W::gbxInfGen, 0, 0},
               {2, &W::gbxConfGen, 1, 0},
               {3, &W::gbxConfGen, 1, 0},
               {4, &W::gbxConfEncry, 1, 1},
               {5, &W::gbxConfAdvanced, 1, 2},
               {6, &W::gbxConfAccessControl, 1, 3},
               {7, &W::gbxStatApBrowser, 2, 0},
               {8, &W::gbxStatApBrowser, 2, 0},
               {9, &W::gbxFwUpgrade, 3, 0},
               {10, &W::gbxFwUpgrade, 3, 0},
               {11, &W::gbxAdPassword, 3, 1},
               {12, &W::gbxLogout, 4, 0}},
              "access point");
  ShowDevice(2, StationSettings());
  // Without Access Control, whatever follows Advanced stands one position earlier: Password moves
  // from 11 to 10 and Logout from 12 to 11. The pairs stay the same.
  ExpectPages({{3, &W::gbxConfGen, 1, 0},
               {4, &W::gbxConfEncry, 1, 1},
               {5, &W::gbxConfAdvanced, 1, 2},
               {6, &W::gbxStatApBrowser, 2, 0},
               {7, &W::gbxStatApBrowser, 2, 0},
               {10, &W::gbxAdPassword, 3, 1},
               {11, &W::gbxLogout, 4, 0}},
              "station");
}

TEST_F(PagesTest, PairsWithoutANodeShowNothingButTheSettingsFilePage) {
  ShowDevice(1, AccessPointSettings());
  // ShowPage is called directly, since no selection in the tree could produce these pairs. An
  // access point's Configuration has children 0 to 3, so 5 matches none, and the page shown before
  // must be gone as well.
  window->ShowPage(1, 5);
  EXPECT_EQ(VisiblePage(), nullptr);
  window->ShowPage(2, 1);
  EXPECT_EQ(VisiblePage(), nullptr);
  window->ShowPage(5, 0);
  EXPECT_EQ(VisiblePage(), nullptr) << "the Logout node is the fifth top-level node";
  window->ShowPage(4, 3);
  EXPECT_EQ(VisiblePage(), window->gbxLogout) << "any child of Logout";
  // The settings-file page has its pair, which no node leads to.
  window->ShowPage(1, 4);
  EXPECT_EQ(VisiblePage(), window->gbxConfLog);
}

TEST_F(PagesTest, TitleAndStatusNameTheNode) {
  ShowDevice(2, StationSettings());
  SelectNode(2);
  const QString configuration = Text("KQ642_TVW_CONFIGURATION");
  EXPECT_EQ(window->lblCaption->Caption(), configuration + " : ");
  EXPECT_EQ(window->lblSubCaption->Caption(), configuration);
  EXPECT_EQ(window->sbrKQ642->SimpleText(), configuration);
  // For a child the status text is the parent's and its own joined by a slash, while the subtitle
  // is the child's alone.
  SelectNode(5);
  EXPECT_EQ(window->lblSubCaption->Caption(), Text("KQ642_TVW_ADVANCED"));
  EXPECT_EQ(window->sbrKQ642->SimpleText(), configuration + "/" + Text("KQ642_TVW_ADVANCED"));
  // Logout has no children, yet its subtitle is a text of its own and not a repeat of the title as
  // for Configuration.
  SelectNode(11);
  EXPECT_EQ(window->lblCaption->Caption(), Text("KQ642_TVW_LOGOUT") + " : ");
  EXPECT_EQ(window->lblSubCaption->Caption(), Text("KQ642_TVW_CONFIRMATION"));
  EXPECT_EQ(window->sbrKQ642->SimpleText(), Text("KQ642_TVW_LOGOUT"));
  EXPECT_TRUE(window->bbnOK->Focused());
}

TEST_F(PagesTest, SelectionRemembersTheCurrentAndThePreviousNode) {
  ShowDevice(1, AccessPointSettings());
  EXPECT_EQ(config::kq642::CurrentNode, config::kq642::FirstNode);
  // Two selections are needed: the first makes node 6 current, the second moves it to
  // PreviousNode.
  SelectNode(6);
  SelectNode(12);
  EXPECT_EQ(config::kq642::CurrentNode, Node(12));
  EXPECT_EQ(config::kq642::PreviousNode, Node(6));
}

TEST_F(PagesTest, AStationAfterAnAccessPointLeftOnItsAccessControlPage) {
  ShowDevice(1, AccessPointSettings());
  SelectNode(6);
  ASSERT_EQ(VisiblePage(), window->gbxConfAccessControl);
  ShowDevice(2, StationSettings());
  EXPECT_EQ(VisiblePage(), window->gbxInfGen);
  EXPECT_EQ(window->tvwKQ642->Selected(), config::kq642::FirstNode);
  // The station's tree no longer has the Access Control node, so PreviousNode must not go on
  // pointing at it; it is set back to the first node.
  EXPECT_EQ(config::kq642::PreviousNode, config::kq642::FirstNode);
  SelectNode(6);
  EXPECT_EQ(VisiblePage(), window->gbxStatApBrowser) << "Statistics follows Advanced now";
}

TEST_F(PagesTest, EveryPageChangeLeavesConnectDisabledWithoutGlyph) {
  ShowDevice(2, StationSettings());
  for (int position : {7, 4, 0}) {
    // The button is enabled and given a picture by hand in every round; otherwise the state left
    // by the round before would satisfy the checks.
    window->btnConnect->SetEnabled(true);
    window->btnConnect->SetGlyph(window->kq642BtnImageList->GetBitmap(7));
    SelectNode(position);
    EXPECT_FALSE(window->btnConnect->Enabled()) << position;
    EXPECT_FALSE(window->btnConnect->HasGlyph()) << position;
  }
}

TEST_F(PagesTest, TheEncryptionPageEmptiesThePassphrase) {
  ShowDevice(1, AccessPointSettings());
  // The text is put in while the first page is open, so it is the selection of the Encryption node
  // that has to clear it.
  window->edtPassphrase->SetText("typed before");
  SelectNode(4);
  EXPECT_TRUE(window->edtPassphrase->Text().isEmpty());
}

TEST_F(PagesTest, StatusBlockFollowsTheRoleNotTheStoredMode) {
  struct Case {
    int32_t pattern;
    uint8_t storedMode;
    uint8_t networkType;
    configtest::GeneralPageLayout layout;
  };
  // Stored mode and role disagree in the first four rows, and the layout goes with the role. The
  // network type matters for role 2 only: going from 1 to 2 turns the second flag off and changes
  // the last number from 15 to 28. Role 7 gets the layout of role 2.
  const Case cases[] = {
      {2, 1, 1, {true, true, 40, 110, 15}},  {2, 1, 2, {true, false, 40, 110, 28}},
      {1, 2, 1, {false, true, 60, 170, 15}}, {1, 2, 2, {false, true, 60, 170, 15}},
      {7, 1, 1, {true, true, 40, 110, 15}},
  };
  for (const Case& c : cases) {
    // All rows start from the same station record, so only the role, the stored mode and the
    // network type differ between them.
    devlink::DeviceSettingsRecord settings = StationSettings();
    settings.wirelessMode = c.storedMode;
    settings.networkType = c.networkType;
    ShowDevice(c.pattern, settings);
    // Position 3 is the General page in both trees, because Access Control is inserted further
    // down.
    SelectNode(3);
    const std::string what =
        "role " + std::to_string(c.pattern) + " network " + std::to_string(c.networkType);
    configtest::ExpectGeneralPageLayout(*window, c.layout, what);
  }
}

}  // namespace
}  // namespace kq642test
