/*
 * Paints the banner, the splash picture, the page heading and the animation frames, each on an
 * image of fixed size created here. The three pictures work in pixels and start by filling the
 * whole area, because a new QImage holds undefined pixels; the frames use a grid of 2-pixel units.
 * Sky, Waves and Emblem are shared by the banner and the splash picture, while Folder is painted
 * twice in a frame. Drawing text needs a running QGuiApplication.
 */
#include "pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "drawing.h"
#include "symbols.h"

namespace artwork {
namespace {

const QString kWordmark = QStringLiteral("Velmora");

QFont Font(int pixelSize, QFont::Weight weight) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // A size in pixels keeps the text independent of the screen resolution, so it fits the fixed
  // pictures.
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Night blue to the palette's blue, from left to right.
void Sky(QPainter& p, const QRectF& area) {
  QLinearGradient sky(area.topLeft(), area.topRight());
  sky.setColorAt(0, kNight);
  sky.setColorAt(1, kBlue.fill.darker(115));
  p.fillRect(area, sky);
}

// Faint radio arcs spreading from `centre`.
void Waves(QPainter& p, QPointF centre, double first, double gap, int count, double width) {
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < count; ++i) {
    QColor colour = kWhite;
    // The opacity falls from 0.16 at the innermost circle towards 0.04, which it does not reach:
    // with seven circles the last has about 0.057.
    colour.setAlphaF(0.16 - 0.12 * i / count);
    p.setPen(QPen(colour, width));
    // Whole circles are drawn, and the image's edges cut them into arcs. In the banner the radii
    // run from 10 to 82 on a height of 41.
    p.drawEllipse(centre, first + i * gap, first + i * gap);
  }
}

void Emblem(QPainter& p, QPointF topLeft, double size) {
  p.save();
  p.translate(topLeft);
  p.scale(size / kIconGrid, size / kIconGrid);
  // The line width cancels the scale, so the border is 1 pixel at any size: for 26 pixels the
  // scale is 1.625 and the width 16 / 26 = 0.615 units.
  DrawEmblem(p, 16.0 / size);
  p.restore();
}

// A folder holding a sheet of paper, on the animation's 40 x 25 unit grid.
void Folder(QPainter& p) {
  Shape(p, Polygon({{9.5, 6.5}, {16, 6.5}, {18, 8.5}, {30.5, 8.5}, {30.5, 22.5}, {9.5, 22.5}}),
        kAmber);
  Shape(p, Polygon({{12.5, 5.5}, {27.5, 5.5}, {27.5, 18}, {12.5, 18}}), kWhite, kGrey.line);
  p.setPen(Outline(kTextLine, 0.75));
  for (const double y : {8.5, 11.0, 13.5}) p.drawLine(QPointF(15, y), QPointF(25, y));
  // The front flap goes on last and hides the part of the sheet below 12.5, so the paper seems to
  // stand inside the folder.
  Shape(p, Polygon({{11.5, 12.5}, {32.5, 12.5}, {30.5, 22.5}, {9.5, 22.5}}), kAmber.light,
        kAmber.line);
}

}  // namespace

QImage MessageBanner() {
  QImage image(375, 41, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, image.rect());
  Waves(p, {340, 20}, 10, 12, 7, 2);
  p.fillRect(QRectF(0, 39, 375, 2), kAmber.fill);
  Emblem(p, {10, 7}, 26);
  p.setPen(kWhite);
  p.setFont(Font(17, QFont::Bold));
  // The text box ends at 39, where the amber stripe begins, so the text is centred in the area
  // above it.
  p.drawText(QRectF(44, 0, 200, 39), Qt::AlignVCenter | Qt::AlignLeft, kWordmark);
  return image;
}

QImage SplashPicture() {
  QImage image(499, 362, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, image.rect());
  Waves(p, {420, 300}, 30, 28, 9, 3);
  // Centred by hand: (499 - 96) / 2 = 201.5. The amber bar below follows the same sum, (499 - 100)
  // / 2 = 199.5.
  Emblem(p, {201.5, 92}, 96);
  p.setPen(kWhite);
  p.setFont(Font(44, QFont::Bold));
  p.drawText(QRectF(0, 202, 499, 60), Qt::AlignCenter, kWordmark);
  p.fillRect(QRectF(199.5, 268, 100, 3), kAmber.fill);
  return image;
}

QImage PageHeading() {
  QImage image(480, 72, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient light(0, 0, 480, 0);
  light.setColorAt(0, kWhite);
  light.setColorAt(1, kBlue.light.lighter(112));
  p.fillRect(image.rect(), light);
  p.fillRect(QRectF(0, 70, 480, 2), kBlue.fill);

  // A device in relief: a bevelled box with two antennas, lit from the top left.
  p.save();
  // The device is drawn in its own coordinates from here on; its right edge at 132 lands at 462 of
  // 480.
  p.translate(330, 0);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    QColor wave = kBlue.fill;
    wave.setAlphaF(0.55 - 0.15 * i);
    p.setPen(QPen(wave, 2.5, Qt::SolidLine, Qt::RoundCap));
    // The 80 degree sweep from 50 is centred on 90, straight up. The radii are 12, 21 and 30, with
    // opacities of 0.55, 0.40 and 0.25.
    p.drawPath(Arc({70, 34}, 12 + 9 * i, 50, 80));
  }
  // The rods reach down to 42 and must come before the box, whose top face starts at 36 and covers
  // their lower ends.
  for (const double x : {22.0, 118.0}) {
    QLinearGradient rod(x - 2, 0, x + 2, 0);
    rod.setColorAt(0, kGrey.fill);
    rod.setColorAt(1, kGrey.line);
    p.setPen(QPen(kGrey.line, 1));
    p.setBrush(rod);
    p.drawRoundedRect(QRectF(x - 2.5, 8, 5, 34), 2.5, 2.5);
  }
  const QRectF top(8, 36, 124, 8);
  const QRectF front(8, 44, 124, 18);
  QLinearGradient topShade(top.topLeft(), top.bottomLeft());
  topShade.setColorAt(0, kBlue.light);
  topShade.setColorAt(1, kBlue.fill);
  p.setPen(QPen(kBlue.line, 1.5));
  p.setBrush(topShade);
  // The far edge is 6 pixels shorter at either end than the near one, which makes the face recede.
  // The rectangle top serves just to place its gradient.
  p.drawPath(Polygon({{14, 36}, {126, 36}, {132, 44}, {8, 44}}));
  QLinearGradient frontShade(front.topLeft(), front.bottomLeft());
  frontShade.setColorAt(0, kBlue.fill);
  frontShade.setColorAt(1, kBlue.line);
  p.setBrush(frontShade);
  p.drawRoundedRect(front, 2, 2);
  p.setPen(Qt::NoPen);
  const QColor leds[] = {kLedGreen, kLedGreen, kAmber.fill, kBlue.light};
  for (int i = 0; i < 4; ++i) p.fillRect(QRectF(18 + 9 * i, 51, 5, 4), leds[i]);
  p.fillRect(QRectF(84, 52, 38, 2), kBlue.light);
  p.restore();

  // The wordmark only: a text in a picture would not follow the language.
  p.setPen(kBlue.line);
  p.setFont(Font(28, QFont::Bold));
  p.drawText(QRectF(18, 0, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, kWordmark);
  p.fillRect(QRectF(20, 52, 60, 3), kAmber.fill);
  return image;
}

std::vector<QImage> FindFolderFrames() {
  std::vector<QImage> frames;
  for (int i = 0; i < kAnimationFrames; ++i) {
    QImage frame(80, 50, QImage::Format_ARGB32);
    frame.fill(kWhite);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);  // 40 x 25 units: outlines of 2 px, as on the large icons
    Folder(p);

    // The magnifier circles over the folder, once round in all frames; its
    // lens shows the folder enlarged.
    const double t = 2 * M_PI * i / kAnimationFrames;
    // The path is an ellipse 18 units wide and 9 high. Frame 0 has the lens at (29, 11) and frame
    // 15 at (11, 11); a frame 30 would equal frame 0, so the animation loops without a repeated
    // picture.
    const QPointF lens(20 + 9 * std::cos(t), 11 + 4.5 * std::sin(t));
    QPainterPath handle;
    handle.moveTo(lens + QPointF(3.5, 3.5));
    handle.lineTo(lens + QPointF(7, 7));
    // The handle starts 4.95 units from the centre, just inside the lens of radius 5, which is
    // painted later and hides that end.
    Shape(p, Band(handle, 2.5), kGrey.line, kGrey.line);
    p.save();
    p.setClipPath(Circle(lens, 5));
    // White first removes the folder at normal size, which would otherwise show around the
    // enlarged one.
    p.fillRect(QRectF(lens - QPointF(5, 5), QSizeF(10, 10)), kWhite);
    // Moving to the lens, scaling and moving back keeps its centre fixed: a point 2 units from the
    // centre appears 3 units away.
    p.translate(lens);
    p.scale(1.5, 1.5);
    p.translate(-lens);
    Folder(p);
    p.restore();
    QColor glass = kBlue.light;
    glass.setAlphaF(0.3);
    // The rim is drawn after the restore, since the clip would cut off the outer half of its line.
    Shape(p, Circle(lens, 5), glass, kGrey.line);
    p.setPen(QPen(kWhite, 1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Arc(lens, 3.25, 100, 70));
    p.end();
    frames.push_back(frame);
  }
  return frames;
}

}  // namespace artwork
