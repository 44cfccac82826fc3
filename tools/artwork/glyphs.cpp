/*
 * Paints the button symbols with a painter that Render has already scaled to the 13-unit grid. The
 * functions build paths, often joining several into one, and hand them to Shape; white marks are
 * drawn directly with their own pen or brush. Later shapes cover earlier ones, so the order of
 * calls is part of the picture.
 */
#include "glyphs.h"

#include <QtMath>
#include <cmath>

#include "drawing.h"

namespace artwork {
namespace {

constexpr QPointF kCentre(6.5, 6.5);

// With half the outline the disc reaches 6 units from the centre, which leaves a margin of half a
// unit, or 1 pixel at 26 x 26.
void Disc(QPainter& p, const Hue& hue) {
  Shape(p, Circle(kCentre, 5.5), hue);
}

// A bent arrow along an arc, its head at the end of the sweep.
QPainterPath CurvedArrow(QPointF centre, double radius, double start, double sweep) {
  const QPainterPath spine = Arc(centre, radius, start, sweep);
  const double end = start + sweep;
  const double a = qDegreesToRadians(end);
  const QPointF tip = centre + QPointF(std::cos(a), -std::sin(a)) * radius;
  // The head points along the tangent, in the direction of the sweep.
  const double heading = end + (sweep > 0 ? 90 : -90);
  const double h = qDegreesToRadians(heading);
  // The tip goes 2 units past the end of the arc. As the head is 3.5 long, its base lies 1.5 units
  // before that end and overlaps the band, so united() gives one outline without a seam.
  const QPointF reach = QPointF(std::cos(h), -std::sin(h)) * 2;
  return Band(spine, 2, Qt::FlatCap).united(ArrowHead(tip + reach, heading, 3.5, 2.75));
}

}  // namespace

void DrawApplyGlyph(QPainter& p) {
  QPainterPath tick;
  tick.moveTo(2, 7);
  tick.lineTo(5, 10);
  tick.lineTo(11, 3);
  Shape(p, Band(tick, 2.5), kGreen);
}

void DrawUndoGlyph(QPainter& p) {
  // The arc runs from -35 to 170 degrees, so the head points along 260 degrees: almost straight
  // down, on the left.
  Shape(p, CurvedArrow({7.25, 7.5}, 3.75, -35, 205), kBlue);
}

void DrawDefaultGlyph(QPainter& p) {
  Shape(p, RoundRect(2.5, 6, 8, 5.5, 0.25), kWhite, kGrey.line);
  Shape(p, RoundRect(5.5, 8, 2, 3.5, 0.25), kAmber);
  // The roof comes last because its lower edge at 6.75 has to cover the top of the walls at 6.
  Shape(p, Polygon({{0.75, 6.75}, {6.5, 1.25}, {12.25, 6.75}}), kBlue);
}

void DrawAddGlyph(QPainter& p) {
  Disc(p, kGreen);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawRect(QRectF(3.5, 5.75, 6, 1.5));
  p.drawRect(QRectF(5.75, 3.5, 1.5, 6));
}

void DrawDeleteGlyph(QPainter& p) {
  Disc(p, kRed);
  p.setPen(QPen(kWhite, 1.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(4.5, 4.5), QPointF(8.5, 8.5));
  p.drawLine(QPointF(8.5, 4.5), QPointF(4.5, 8.5));
}

void DrawGoGlyph(QPainter& p) {
  Disc(p, kBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawPath(Polygon({{5, 3.75}, {9.5, 6.5}, {5, 9.25}}));
}

void DrawRefreshGlyph(QPainter& p) {
  // The arcs cover 35 to 160 and 215 to 340 degrees, half a turn apart, which leaves room for the
  // heads between them.
  Shape(p, CurvedArrow(kCentre, 3.5, 35, 125).united(CurvedArrow(kCentre, 3.5, 215, 125)), kTeal);
}

void DrawConnectGlyph(QPainter& p) {
  // Two links of a chain along the diagonal, the first lying over the second
  // where they cross at the lower right.
  QTransform tilt;
  // QTransform applies the later call first: a link is turned about its own origin and then moved
  // to the centre of the grid.
  tilt.translate(6.5, 6.5);
  tilt.rotate(-45);
  const QPainterPath link = RoundRect(-3.5, -1.75, 7, 3.5, 1.75);
  const QPainterPath first = tilt.map(Band(link.translated(-2.25, 0), 1.5));
  const QPainterPath second = tilt.map(Band(link.translated(2.25, 0), 1.5));
  Shape(p, first, kBlue);
  Shape(p, second, kTeal);
  p.save();
  // The links overlap from -1.25 to 1.25 along the diagonal. Repainting the first one in just this
  // half leaves the second on top at the other crossing, so they look interlocked. The restore
  // removes the clip again.
  p.setClipPath(tilt.map(RoundRect(-1.5, 0, 3, 3, 0)));
  Shape(p, first, kBlue);
  p.restore();
}

void DrawSaveGlyph(QPainter& p) {
  Shape(p, Polygon({{1.5, 1.5}, {10, 1.5}, {11.5, 3}, {11.5, 11.5}, {1.5, 11.5}}), kBlue);
  Shape(p, RoundRect(3.5, 1.5, 5.5, 3.5, 0.25), kGrey);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue.line);
  p.drawRect(QRectF(6.75, 2.25, 1.25, 2));
  Shape(p, RoundRect(3, 7, 7, 4.5, 0.25), kWhite, kBlue.line);
}

void DrawLoadGlyph(QPainter& p) {
  Shape(p, Polygon({{1.5, 3}, {4.5, 3}, {5.5, 4}, {10.5, 4}, {10.5, 11.5}, {1.5, 11.5}}), kAmber);
  // The front flap is drawn over the back of the folder, in the lighter tone that sets the two
  // apart.
  Shape(p, Polygon({{3, 6.5}, {12.5, 6.5}, {11, 11.5}, {1.5, 11.5}}), kAmber.light, kAmber.line);
  QPainterPath shaft;
  shaft.moveTo(8.5, 9);
  shaft.lineTo(8.5, 4);
  Shape(p, Band(shaft, 1.75, Qt::FlatCap).united(ArrowHead({8.5, 0.75}, 90, 3, 2.25)), kBlue);
}

}  // namespace artwork
