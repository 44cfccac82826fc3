// Writes every picture, image list and icon of the window descriptions into
// the forms folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

#include "drawing.h"
#include "glyphs.h"
#include "pictures.h"
#include "symbols.h"
#include "writers.h"

namespace artwork {
namespace {

QImage Icon(int size, void (*draw)(QPainter&)) {
  return Render(size, kIconGrid, draw);
}

// The device list: 0 Ethernet network, 1 this computer, 2 a device that cannot
// be configured, 3 a KQ640-family device, 4 a KQ642.
std::vector<QImage> DeviceImages(int size) {
  return {
      Icon(size, DrawNetwork),
      Icon(size, DrawComputer),
      Render(size, kIconGrid, [](QPainter& p) { DrawDevice(p, kGrey, 1, false); }),
      Render(size, kIconGrid, [](QPainter& p) { DrawDevice(p, kBlue, 1, true); }),
      Render(size, kIconGrid, [](QPainter& p) { DrawDevice(p, kTeal, 2, true); }),
  };
}

// The page trees: 0 the selected node, 1 Information, 2 its General page,
// 3 Configuration, 4 and 5 its General and Encryption pages (the KQ642 window
// numbers these two the other way round), 6 the other Configuration pages,
// 7 WDS, 8 TCP/IP, 9 its General page, 10 Statistics, 11 the station list,
// 12 the AP browser, 13 Advance, 14 its pages, 15 Logout.
std::vector<QImage> TreeImages(bool encryptionFirst) {
  void (*const general)(QPainter&) = DrawSliders;
  void (*const encryption)(QPainter&) = DrawPadlock;
  return {
      Icon(16, DrawCurrentMarker),
      Icon(16, DrawInformation),
      Icon(16, DrawTextPage),
      Icon(16, DrawGear),
      Icon(16, encryptionFirst ? encryption : general),
      Icon(16, encryptionFirst ? general : encryption),
      Icon(16, DrawOptionsPage),
      Icon(16, DrawBridge),
      Icon(16, DrawGlobe),
      Icon(16, DrawNetworkPlug),
      Icon(16, DrawBarChart),
      Icon(16, DrawStationList),
      Icon(16, DrawSurvey),
      Icon(16, DrawToolbox),
      Icon(16, DrawWrench),
      Icon(16, DrawLogout),
  };
}

// 0 Apply, 1 Undo, 2 Default, 3 Add, 4 Delete, 5 Go, 6 Refresh, 7 Connect,
// 8 Save, 9 Load.
std::vector<QImage> ButtonGlyphs() {
  std::vector<QImage> glyphs;
  for (void (*draw)(QPainter&) :
       {DrawApplyGlyph, DrawUndoGlyph, DrawDefaultGlyph, DrawAddGlyph, DrawDeleteGlyph, DrawGoGlyph,
        DrawRefreshGlyph, DrawConnectGlyph, DrawSaveGlyph, DrawLoadGlyph}) {
    glyphs.push_back(Render(kGlyphSize, kGlyphGrid, draw));
  }
  return glyphs;
}

// The popup menu: 0 Open, 1 Help, 2 About, 3 Exit.
std::vector<QImage> MenuImages() {
  return {Icon(16, DrawWindow), Icon(16, DrawHelp), Icon(16, DrawInformation),
          Icon(16, DrawLogout)};
}

std::vector<QImage> IconSizes(const Drawing& draw, std::initializer_list<int> sizes) {
  std::vector<QImage> images;
  for (const int size : sizes) images.push_back(Render(size, kIconGrid, draw));
  return images;
}

void WriteAll(const QDir& forms) {
  for (const char* folder : {"pictures", "images", "icons"}) {
    if (!forms.mkpath(folder)) throw std::runtime_error(std::string("cannot create ") + folder);
  }
  const auto path = [&forms](const char* name) { return forms.filePath(name); };

  WriteJpeg(MessageBanner(), path("pictures/message_banner.jpg"), 90);
  WriteJpeg(SplashPicture(), path("pictures/splash.jpg"), 88);
  WriteJpeg(PageHeading(), path("pictures/page_heading.jpg"), 90);

  WritePng(Strip(DeviceImages(32)), path("images/devices_large.png"));
  WritePng(Strip(DeviceImages(16)), path("images/devices_small.png"));
  WritePng(Strip(TreeImages(false)), path("images/tree_kq640.png"));
  WritePng(Strip(TreeImages(true)), path("images/tree_kq642.png"));
  WritePng(Strip(ButtonGlyphs()), path("images/button_glyphs.png"));
  WritePng(Strip(MenuImages()), path("images/menu.png"));
  WritePng(Strip(FindFolderFrames()), path("images/find_folder.png"));

  WriteIco(IconSizes([](QPainter& p) { DrawEmblem(p); }, {16, 32, 48}),
           path("icons/application.ico"));
  WriteIco(IconSizes(DrawPadlock, {16, 32}), path("icons/login.ico"));
  WriteIco(IconSizes(DrawMessage, {16, 32}), path("icons/message.ico"));
  WriteIco(IconSizes([](QPainter& p) { DrawEmblem(p); }, {16, 32}), path("icons/Status_Hide.ico"));
  WriteIco(IconSizes(
               [](QPainter& p) {
                 DrawEmblem(p);
                 DrawActiveBadge(p);
               },
               {16, 32}),
           path("icons/Status_Show.ico"));
}

}  // namespace
}  // namespace artwork

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts for the pictures' texts
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <forms folder>\n", argv[0]);
    return 2;
  }
  try {
    artwork::WriteAll(QDir(QString::fromLocal8Bit(argv[1])));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora_artwork: %s\n", e.what());
    return 1;
  }
  return 0;
}
