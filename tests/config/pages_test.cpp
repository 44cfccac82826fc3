// The page tree: which page each node shows for each kind of model, the
// title and status texts and the General page's Status block (the
// small-screen rule of both windows is in tests/config_windows).
#include "config/kq640/kq640_state.h"
#include "tests/config/kq640_window_fixture.h"
#include "tests/config/window_testing/general_page_layout.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/controls/status_bar.h"
#include "vcl/misc/image_list.h"
#include "vcl/testing/fakes.h"

namespace kq640test {
namespace {

using PagesTest = Kq640WindowTest;

// Node positions count the tree from the top, a parent before its children. Selecting a parent
// shows the page of its first child, so positions 2 and 3 both give gbxConfGen with child number
// 0. A change to the tree moves the later positions in both tables.
TEST_F(PagesTest, EachNodeShowsItsPageForEachKindOfModel) {
  // The page is a pointer to member, so the table holds no control itself: window->*c.page reads
  // the control from the window at the moment of each check.
  struct Case {
    int walkPosition;
    vcl::TGroupBox* config::TfmKQ640Plus::*page;
    int top;
    int child;
  };
  using W = config::TfmKQ640Plus;
  const Case accessPoint[] = {
      {0, &W::gbxInfGen, 0, 0},
      {1, &W::gbxInfGen, 0, 0},
      {2, &W::gbxConfGen, 1, 0},
      {3, &W::gbxConfGen, 1, 0},
      {4, &W::gbxConfEncry, 1, 1},
      {5, &W::gbxWdsMode, 1, 2},
      {6, &W::gbxConfAccessControl, 1, 3},
      {7, &W::gbxConfSNMP, 1, 4},
      {8, &W::gbxConfLog, 1, 5},
      {9, &W::gbxConfAdvanced, 1, 6},
      {10, &W::gbxTcpIpGen, 2, 0},
      {11, &W::gbxTcpIpGen, 2, 0},
      {12, &W::gbxStatApBrowser, 3, 0},
      {13, &W::gbxStatApBrowser, 3, 0},
      {14, &W::gbxFwUpgrade, 4, 0},
      {15, &W::gbxFwUpgrade, 4, 0},
      {16, &W::gbxAdPassword, 4, 1},
      {17, &W::gbxLogout, 5, 0},
  };
  // This tree lacks the WDS, access list and SNMP nodes. The later siblings close up, so
  // gbxConfLog is child 2 instead of 5 and gbxConfAdvanced child 3 instead of 6, and later
  // positions drop by three (Logout is 14 instead of 17). The top numbers keep their values, with
  // Logout still 5.
  const Case stationOnly[] = {
      {3, &W::gbxConfGen, 1, 0},      {4, &W::gbxConfEncry, 1, 1}, {5, &W::gbxConfLog, 1, 2},
      {6, &W::gbxConfAdvanced, 1, 3}, {7, &W::gbxTcpIpGen, 2, 0},  {13, &W::gbxAdPassword, 4, 1},
      {14, &W::gbxLogout, 5, 0},
  };
  ShowDevice("KQ640+", AccessPointSettings());
  for (const Case& c : accessPoint) {
    SelectNode(c.walkPosition);
    EXPECT_EQ(VisiblePage(), window->*c.page) << c.walkPosition;
    EXPECT_EQ((window->*c.page)->Align(), vcl::alClient) << c.walkPosition;
    EXPECT_EQ(window->CurrentTopPage, c.top) << c.walkPosition;
    EXPECT_EQ(window->CurrentChildPage, c.child) << c.walkPosition;
    EXPECT_FALSE(window->gbxStatGen->Visible()) << "no node shows the station list";
  }
  // The fixture is not set up again here, so the second walk also checks that nothing of the
  // access-point tree is left once a station-only model is shown.
  ShowDevice("KQ640S", StationSettings());
  for (const Case& c : stationOnly) {
    SelectNode(c.walkPosition);
    EXPECT_EQ(VisiblePage(), window->*c.page) << c.walkPosition;
    EXPECT_EQ(window->CurrentChildPage, c.child) << c.walkPosition;
  }
}

// The title carries the text of the top-level node followed by " : ", the subtitle the text of the
// selected node, and the status bar the path joined with "/". A top-level node such as position 2
// has a path of one part and repeats its own text as the subtitle.
TEST_F(PagesTest, TitleAndStatusNameTheNode) {
  ShowDevice("KQ640+", AccessPointSettings());
  SelectNode(2);
  const QString configuration = Text("KQ640PLUS_TVW_CONFIGURATION");
  EXPECT_EQ(window->lblCaption->Caption(), configuration + " : ");
  EXPECT_EQ(window->lblSubCaption->Caption(), configuration);
  EXPECT_EQ(window->sbrKQ640Plus->SimpleText(), configuration);
  SelectNode(4);
  EXPECT_EQ(window->lblCaption->Caption(), configuration + " : ");
  EXPECT_EQ(window->lblSubCaption->Caption(), Text("KQ640PLUS_TVW_ENCRYPTION"));
  EXPECT_EQ(window->sbrKQ640Plus->SimpleText(),
            configuration + "/" + Text("KQ640PLUS_TVW_ENCRYPTION"));
  SelectNode(17);
  EXPECT_EQ(window->lblCaption->Caption(), Text("KQ640PLUS_TVW_LOGOUT") + " : ");
  // Logout has no child node, and its subtitle is a text of its own instead of a repeat of the
  // node's name. The status bar still names the node.
  EXPECT_EQ(window->lblSubCaption->Caption(), Text("KQ640PLUS_TVW_CONFIRMATION"));
  EXPECT_EQ(window->sbrKQ640Plus->SimpleText(), Text("KQ640PLUS_TVW_LOGOUT"));
  EXPECT_TRUE(window->bbnOK->Focused());
}

TEST_F(PagesTest, SelectionRemembersTheCurrentAndThePreviousNode) {
  ShowDevice("KQ640+", AccessPointSettings());
  EXPECT_EQ(config::kq640::CurrentNode, config::kq640::FirstNode);
  SelectNode(4);
  SelectNode(17);
  EXPECT_EQ(config::kq640::CurrentNode, Node(17));
  EXPECT_EQ(config::kq640::PreviousNode, Node(4));
  // Selecting the selected node again changes nothing.
  SelectNode(17);
  // If a repeated selection were recorded, PreviousNode would become Node(17) and the way back to
  // Node(4) would be lost.
  EXPECT_EQ(config::kq640::PreviousNode, Node(4));
}

TEST_F(PagesTest, EveryPageChangeLeavesConnectDisabledWithoutGlyph) {
  ShowDevice("KQ640", StationSettings());
  for (int position : {13, 10, 3}) {
    // Both properties are set by hand before each selection. Without this a button that was
    // disabled and bare from the start would pass without the page change doing anything.
    window->btnConnect->SetEnabled(true);
    window->btnConnect->SetGlyph(window->kq640PlusBtnImageList->GetBitmap(7));
    SelectNode(position);
    EXPECT_FALSE(window->btnConnect->Enabled()) << position;
    EXPECT_FALSE(window->btnConnect->HasGlyph()) << position;
  }
}

TEST_F(PagesTest, StatusBlockFollowsTheStoredWirelessModeAndNetworkType) {
  struct Case {
    const char* model;
    uint8_t mode;
    uint8_t networkType;
    configtest::GeneralPageLayout layout;
  };
  // Mode and network type act separately: mode 1 instead of 2 changes the first, third and fourth
  // value, network type 2 instead of 1 the second and the last. The final row shows that the
  // stored mode decides, not the model: a station-only KQ640 with mode 1 gets the same layout as a
  // KQ640+ with mode 1.
  const Case cases[] = {
      {"KQ640", 2, 1, {true, true, 40, 110, 15}},  {"KQ640S", 2, 2, {true, false, 40, 110, 28}},
      {"KQ640+", 2, 1, {true, true, 40, 110, 15}}, {"KQ640+", 1, 1, {false, true, 60, 170, 15}},
      {"KQ640", 1, 1, {false, true, 60, 170, 15}},
  };
  for (const Case& c : cases) {
    // Each case starts from the same station record, also for KQ640+, so only the model and the
    // two fields set here differ between cases.
    devlink::DeviceSettingsRecord settings = StationSettings();
    settings.wirelessMode = c.mode;
    settings.networkType = c.networkType;
    ShowDevice(c.model, settings);
    SelectNode(3);
    const std::string what = std::string(c.model) + " mode " + std::to_string(c.mode);
    configtest::ExpectGeneralPageLayout(*window, c.layout, what);
  }
}

}  // namespace
}  // namespace kq640test
