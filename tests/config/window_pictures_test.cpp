// Pictures of the KQ640 window for each model on its pages, as a user sees
// them with the shipped English texts ("kq640-<model>-<page>.png" under
// VELMORA_RENDER_DIR).
#include <QImage>

#include "tests/config/kq640_window_fixture.h"
#include "vcl/controls/panel.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

// Renders the window to picture files for each model and page. The checks only ask that a picture
// exists and is at least as wide as the client area; how it looks is left to the eye. A second
// test draws a station in ad hoc mode with one block raised by the mouse.
struct PagePicture {
  int walkPosition;
  const char* name;
};

struct ModelPictures {
  const char* model;
  // Spells out the plus sign for the file name.
  const char* fileModel;
  bool accessPoint;
  std::vector<PagePicture> pages;
};

class WindowPicturesTest : public Kq640WindowTest {};

TEST_F(WindowPicturesTest, EachModelOnItsPages) {
  // Walk positions depend on the model: the settings page is 8 here but 5 on a station, whose list
  // has no WDS, access or SNMP page. A node added to the tree shifts the positions after it.
  const std::vector<PagePicture> apPages = {
      {0, "information"}, {3, "general"},   {4, "encryption"}, {5, "wds"},    {6, "access"},
      {7, "snmp"},        {8, "settings"},  {9, "advanced"},   {11, "tcpip"}, {13, "browser"},
      {15, "upgrade"},    {16, "password"}, {17, "logout"}};
  const std::vector<PagePicture> stationPages = {
      {0, "information"}, {3, "general"}, {4, "encryption"}, {5, "settings"},
      {6, "advanced"},    {8, "tcpip"},   {10, "browser"},   {14, "logout"}};
  const ModelPictures models[] = {
      {"KQ640+", "kq640plus", true, apPages},
      {"KQ640S+", "kq640splus", true, {{3, "general"}, {9, "advanced"}}},
      {"KQ640", "kq640", false, stationPages},
      {"KQ640S", "kq640s", false, {{3, "general"}, {6, "advanced"}}},
  };
  for (const ModelPictures& m : models) {
    ShowDevice(m.model, m.accessPoint ? AccessPointSettings() : StationSettings());
    for (const PagePicture& page : m.pages) {
      SelectNode(page.walkPosition);
      const QImage picture =
          RenderForm(*window, QStringLiteral("kq640-%1-%2.png").arg(m.fileModel, page.name));
      ASSERT_FALSE(picture.isNull());
      EXPECT_GE(picture.width(), window->ClientWidth());
    }
  }
}

TEST_F(WindowPicturesTest, RaisedBlockAndStationInAdHoc) {
  devlink::DeviceSettingsRecord adHoc = StationSettings();
  adHoc.networkType = 2;
  ShowDevice("KQ640", adHoc);
  SelectNode(3);
  // The move has to come after the page is selected and before rendering, or the picture would not
  // show the raised bevel.
  vcl::testing::UserMouseMove(window->pnlConfBGIEEE80211, 200, 4);
  RenderForm(*window, QStringLiteral("kq640-kq640-general-adhoc-raised.png"));
  EXPECT_EQ(window->pnlConfBGIEEE80211->BevelInner(), vcl::bvRaised);
}

}  // namespace
}  // namespace kq640test
