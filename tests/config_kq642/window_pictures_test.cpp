// Pictures of the KQ642 window for each role on its pages, as a user sees
// them with the shipped English texts ("kq642-<role>-<page>.png" under
// VELMORA_RENDER_DIR).
#include <QImage>
#include <vector>

#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/panel.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

// The walk position is what SelectNode takes to reach the page; the name becomes the last part of
// the picture's file name.
struct PagePicture {
  int walkPosition;
  const char* name;
};

class WindowPicturesTest : public Kq642WindowTest {};

TEST_F(WindowPicturesTest, EachRoleOnItsPages) {
  // Walk positions depend on the role, since each role has its own tree: password is 11 here but
  // 10 for a station. A node added to or removed from a tree shifts the positions behind it, and
  // the pictures would then show other pages than their names say.
  const std::vector<PagePicture> apPages = {{0, "information"}, {3, "general"},   {4, "encryption"},
                                            {5, "advanced"},    {6, "access"},    {8, "browser"},
                                            {10, "upgrade"},    {11, "password"}, {12, "logout"}};
  const std::vector<PagePicture> stationPages = {
      {0, "information"}, {3, "general"},   {4, "encryption"}, {5, "advanced"},
      {7, "browser"},     {10, "password"}, {11, "logout"}};
  struct RolePictures {
    int pattern;
    const char* name;
    devlink::DeviceSettingsRecord settings;
    std::vector<PagePicture> pages;
  };
  const RolePictures roles[] = {
      {1, "ap", AccessPointSettings(), apPages},
      {2, "station", StationSettings(), stationPages},
  };
  for (const RolePictures& role : roles) {
    // The device is shown once per role, before its pages are walked, because it sets up the tree
    // that the positions refer to.
    ShowDevice(role.pattern, role.settings);
    for (const PagePicture& page : role.pages) {
      SelectNode(page.walkPosition);
      const QImage picture =
          RenderForm(*window, QStringLiteral("kq642-%1-%2.png").arg(role.name, page.name));
      // A null picture ends the test here, so the width below is read only from a picture that was
      // really drawn.
      ASSERT_FALSE(picture.isNull());
      EXPECT_GE(picture.width(), window->ClientWidth());
    }
  }
}

TEST_F(WindowPicturesTest, StationInAdHocWithARaisedBlockAndTheHiddenPages) {
  devlink::DeviceSettingsRecord adHoc = StationSettings();
  adHoc.networkType = 2;
  ShowDevice(2, adHoc);
  SelectNode(3);
  // The mouse move raises the panel's bevel, so it has to come before the picture is taken. The
  // expectation below then confirms that the picture shows the raised state.
  vcl::testing::UserMouseMove(window->pnlConfBGIEEE80211, 200, 4);
  RenderForm(*window, QStringLiteral("kq642-station-general-adhoc-raised.png"));
  EXPECT_EQ(window->pnlConfBGIEEE80211->BevelInner(), vcl::bvRaised);
  // The pages no node leads to, as the description holds them.
  window->ShowPage(1, 4);
  RenderForm(*window, QStringLiteral("kq642-station-settings-file.png"));
  // The page shown before is hidden first, so that the group box, aligned to fill its parent, is
  // drawn without it.
  window->HideAllPages();
  window->gbxStatGen->Show();
  window->gbxStatGen->SetAlign(vcl::alClient);
  RenderForm(*window, QStringLiteral("kq642-station-station-list.png"));
}

}  // namespace
}  // namespace kq642test
