/*
 * Paints the icons on a 16-unit grid, with a painter that the caller has already scaled. Shapes
 * are laid from back to front, and many parts run on underneath the next one so that its fill
 * hides their ends; changing the order would expose them. Straight edges mostly sit on half units:
 * with an outline one unit wide, an edge at 1.5 covers 1 to 2, a whole pixel at 16 pixels. Pen and
 * brush are left as last set, so code that draws directly chooses its own first.
 */
#include "symbols.h"

#include "drawing.h"

namespace artwork {
namespace {

// The sheet's upper right corner is cut off, and a grey triangle on the same cut forms the folded
// paper. For a right edge of 13.5 the cut runs from (10.5, 1.5) to (13.5, 4.5).
void Sheet(QPainter& p, double left, double right) {
  const double fold = 3;
  Shape(
      p,
      Polygon({{left, 1.5}, {right - fold, 1.5}, {right, 1.5 + fold}, {right, 14.5}, {left, 14.5}}),
      kWhite, kGrey.line);
  p.setPen(Outline(kGrey.line));
  p.setBrush(kGrey.light);
  p.drawPath(Polygon({{right - fold, 1.5}, {right - fold, 1.5 + fold}, {right, 1.5 + fold}}));
}

// The round caps add half a unit at both ends, so a row from 4.5 to 9 covers 4 to 9.5.
void Row(QPainter& p, double y, double x1, double x2, const QColor& colour) {
  p.setPen(Outline(colour));
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

void Disc(QPainter& p, const Hue& hue) {
  Shape(p, Circle({8, 8}, 6.5), hue);
}

// The foot at 8.5 is the upper edge of the device's body, so the body has to be drawn afterwards
// to cover it.
void Antenna(QPainter& p, double x, double top) {
  p.setPen(Outline(kGrey.line));
  p.drawLine(QPointF(x, 8.5), QPointF(x, top));
  p.setPen(Qt::NoPen);
  p.setBrush(kGrey.line);
  p.drawEllipse(QPointF(x, top), 1.1, 1.1);
}

}  // namespace

void DrawDevice(QPainter& p, const Hue& body, int antennas, bool waves) {
  // A count other than 2 gives a single antenna on the right.
  if (antennas == 2) {
    Antenna(p, 3.5, 3.5);
    Antenna(p, 12.5, 3.5);
  } else {
    Antenna(p, 12.5, 3);
  }
  if (waves) {
    p.setPen(Outline(kBlue.fill));
    p.setBrush(Qt::NoBrush);
    // Both arcs are centred on 90 degrees, 45 + 45 and 55 + 35, and so open straight up. The outer
    // one spans about 5.1 to 10.9 and stays clear of the antennas at 3.5 and 12.5.
    p.drawPath(Arc({8, 7.5}, 2.5, 45, 90));
    p.drawPath(Arc({8, 7.5}, 5, 55, 70));
  }
  Shape(p, RoundRect(1.5, 8.5, 13, 5, 1.5), body);
  Row(p, 9.75, 3, 13, body.light);
  p.setPen(Qt::NoPen);
  p.setBrush(kLedGreen);
  p.drawRect(QRectF(3.5, 11, 1.5, 1.25));
  p.setBrush(kAmber.fill);
  p.drawRect(QRectF(6, 11, 1.5, 1.25));
  p.setBrush(body.line);
  p.drawRect(QRectF(9, 11, 3.5, 1.25));
}

void DrawComputer(QPainter& p) {
  Shape(p, Polygon({{6, 11.5}, {10, 11.5}, {11, 14.5}, {5, 14.5}}), kGrey);
  Shape(p, RoundRect(1.5, 1.5, 13, 10, 1.5), kGrey);
  Shape(p, RoundRect(3.5, 3.5, 9, 6, 0.5), kBlue);
  Row(p, 4.75, 4.5, 8, kBlue.light);
}

void DrawNetwork(QPainter& p) {
  p.setPen(Outline(kGrey.line));
  // The cables end inside the boxes, at 4.5 above and at 11 below, and the boxes drawn next hide
  // those ends.
  p.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
  p.drawLine(QPointF(3.5, 8.5), QPointF(12.5, 8.5));
  p.drawLine(QPointF(3.5, 8.5), QPointF(3.5, 11));
  p.drawLine(QPointF(12.5, 8.5), QPointF(12.5, 11));
  Shape(p, RoundRect(5.5, 1.5, 5, 4, 1), kBlue);
  Shape(p, RoundRect(1.5, 10.5, 4, 4, 1), kTeal);
  Shape(p, RoundRect(10.5, 10.5, 4, 4, 1), kTeal);
}

void DrawCurrentMarker(QPainter& p) {
  Disc(p, kAmber);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  // The triangle sits right of the middle on purpose of balance: its centre of mass is at about
  // 8.2, close to the disc's centre at 8.
  p.drawPath(Polygon({{6.5, 4.5}, {11.5, 8}, {6.5, 11.5}}));
}

void DrawInformation(QPainter& p) {
  Disc(p, kBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawRect(QRectF(7, 4, 2, 2));
  p.drawRect(QRectF(7, 7, 2, 5));
}

void DrawHelp(QPainter& p) {
  Disc(p, kBlue);
  // The sweep goes clockwise from 160 over the top to -90 degrees, the lowest point of the circle
  // at (8, 8.75). The stem continues from there to 9.5, which leaves one unit before the dot.
  QPainterPath hook = Arc({8, 6.5}, 2.25, 160, -250);
  hook.lineTo(8, 9.5);
  p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawRect(QRectF(7, 10.5, 2, 2));
}

void DrawTextPage(QPainter& p) {
  Sheet(p, 2.5, 13.5);
  Row(p, 5.5, 4.5, 9, kBlue.fill);
  Row(p, 8.5, 4.5, 11.5, kTextLine);
  Row(p, 10.5, 4.5, 11.5, kTextLine);
  Row(p, 12.5, 4.5, 9.5, kTextLine);
}

void DrawOptionsPage(QPainter& p) {
  Sheet(p, 2.5, 13.5);
  for (const double y : {4.5, 9.5}) {
    Shape(p, RoundRect(4.5, y, 3, 3, 0.5), kWhite, kGrey.line);
    Row(p, y + 1.5, 9.5, 11.5, kTextLine);
  }
  p.setPen(QPen(kGreen.line, 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // The tick belongs to the upper box and runs past its right edge at 7.5, so it is drawn after
  // the boxes.
  p.drawPolyline(QPolygonF({{4.75, 5.75}, {6, 7}, {8.5, 3.5}}));
}

void DrawGear(QPainter& p) {
  // The teeth reach 7 units, or 7.5 with the outline, and so stay within the 8 units from centre
  // to edge.
  Shape(p, Gear({8, 8}, 7, 5, 2, 8), kBlue);
}

void DrawSliders(QPainter& p) {
  const struct {
    double y;
    double knob;
  } sliders[] = {{4.5, 5}, {8.5, 10.5}, {12.5, 7}};
  for (const auto& s : sliders) {
    Row(p, s.y, 1.5, 14.5, kGrey.line);
    // The value knob is the middle of the handle: 5 gives a handle from 3.5 to 6.5. It is painted
    // over its track.
    Shape(p, RoundRect(s.knob - 1.5, s.y - 2, 3, 4, 1), kBlue);
  }
}

void DrawPadlock(QPainter& p) {
  // The arc runs clockwise from (5, 6) over the top to (11, 6), where the right leg continues. The
  // left leg needs a moveTo back to the start. Both legs end at 8, beneath the body that begins at
  // 7.5.
  QPainterPath shackle = Arc({8, 6}, 3, 180, -180);
  shackle.lineTo(11, 8);
  shackle.moveTo(5, 6);
  shackle.lineTo(5, 8);
  p.setPen(QPen(kGrey.line, 1.75, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shackle);
  Shape(p, RoundRect(2.5, 7.5, 11, 7, 1.5), kAmber);
  p.setPen(Qt::NoPen);
  p.setBrush(kAmber.line);
  p.drawEllipse(QPointF(8, 10.25), 1.25, 1.25);
  p.drawRect(QRectF(7.5, 10.5, 1, 2.5));
}

void DrawBridge(QPainter& p) {
  p.setPen(QPen(kBlue.fill, kLine, Qt::DotLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 4), QPointF(11.5, 4));
  for (const double x : {3.5, 12.5}) {
    p.setPen(Outline(kGrey.line));
    // The masts run down to 10, half a unit into the boxes drawn after them.
    p.drawLine(QPointF(x, 4), QPointF(x, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey.line);
    p.drawEllipse(QPointF(x, 3.5), 1.1, 1.1);
  }
  Shape(p, RoundRect(1.5, 9.5, 5, 5, 1), kTeal);
  Shape(p, RoundRect(9.5, 9.5, 5, 5, 1), kTeal);
}

void DrawGlobe(QPainter& p) {
  Disc(p, kBlue);
  p.setBrush(Qt::NoBrush);
  p.setPen(Outline(kBlue.light));
  p.drawEllipse(QPointF(8, 8), 2.75, 6);
  p.drawLine(QPointF(8, 2), QPointF(8, 14));
  p.drawLine(QPointF(2, 8), QPointF(14, 8));
  // The two arcs mirror each other about the equator at 8: the upper one peaks at 14.5 - 8 = 6.5,
  // the lower one bottoms out at 1.5 + 8 = 9.5.
  p.drawPath(Arc({8, 14.5}, 8, 60, 60));
  p.drawPath(Arc({8, 1.5}, 8, 240, 60));
  // The light lines run onto the disc's outline, so the rim is drawn once more over their ends.
  // The brush is still empty, which keeps the grid visible.
  p.setPen(Outline(kBlue.line));
  p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
}

void DrawNetworkPlug(QPainter& p) {
  QPainterPath cable;
  cable.moveTo(8, 11);
  cable.lineTo(8, 15.5);
  // The cable's upper end at 11 lies beneath the housing and the clip, so it must come first.
  Shape(p, Band(cable, 3, Qt::FlatCap), kBlue);
  Shape(p, RoundRect(3.5, 2.5, 9, 9, 1), kGrey);
  Shape(p, RoundRect(6.5, 9.5, 3, 3, 0.5), kGrey);
  p.setPen(Qt::NoPen);
  p.setBrush(kAmber.fill);
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(5 + 1.75 * i, 3.5, 1, 3));
}

void DrawBarChart(QPainter& p) {
  QPainterPath bars[3];
  // Bars 3 wide at a distance of 4 leave one unit between their edges, just enough for the two
  // half outlines to touch without overlapping.
  bars[0].addRect(QRectF(2.5, 8.5, 3, 6));
  bars[1].addRect(QRectF(6.5, 3.5, 3, 11));
  bars[2].addRect(QRectF(10.5, 6.5, 3, 8));
  Shape(p, bars[0], kBlue);
  Shape(p, bars[1], kTeal);
  Shape(p, bars[2], kAmber);
  // The base line comes last and covers the lower outlines of the bars, which also lie at 14.5.
  Row(p, 14.5, 1, 15, kGrey.line);
}

void DrawStationList(QPainter& p) {
  for (const double y : {3.5, 8.0, 12.5}) {
    Shape(p, Circle({3.5, y}, 1.25), kTeal);
    Row(p, y, 7.5, 14, kGrey.line);
  }
}

void DrawSurvey(QPainter& p) {
  QPainterPath handle;
  handle.moveTo(10, 10);
  handle.lineTo(14, 14);
  // The handle begins 4.95 units from the lens centre, inside its radius of 5, so the lens drawn
  // next covers that end.
  Shape(p, Band(handle, 3), kGrey.line, kGrey.line);
  Shape(p, Circle({6.5, 6.5}, 5), kWhite, kGrey.line);
  p.setPen(Outline(kBlue.fill));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Arc({6.5, 8.5}, 1.5, 40, 100));
  p.drawPath(Arc({6.5, 8.5}, 3.5, 45, 90));
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue.fill);
  p.drawEllipse(QPointF(6.5, 8.5), 0.9, 0.9);
}

void DrawToolbox(QPainter& p) {
  QPainterPath handle;
  handle.moveTo(5.5, 6.5);
  handle.lineTo(5.5, 3.5);
  handle.lineTo(10.5, 3.5);
  handle.lineTo(10.5, 6.5);
  p.setPen(QPen(kGrey.line, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(handle);
  Shape(p, RoundRect(1.5, 6.5, 13, 8, 1), kAmber);
  // The line marks the lid's edge; the latch, from 8.5 to 11, is painted across it.
  Row(p, 9.5, 2, 14, kAmber.line);
  Shape(p, RoundRect(6.5, 8.5, 3, 2.5, 0.5), kGrey);
}

void DrawWrench(QPainter& p) {
  QPainterPath spine;
  spine.moveTo(3, 13);
  spine.lineTo(9.5, 6.5);
  QPainterPath wrench = Band(spine, 3).united(Circle({10.5, 5.5}, 4));
  QPainterPath jaw;
  // The slot is described upright, with its closed end at the origin. The rotation acts first and
  // turns it to the upper right, then the translation moves it into the head. Its far end lies
  // about 6.4 units from the head's centre, past the radius of 4, so the jaw is open.
  jaw.addRect(QRectF(-1.25, -5, 2.5, 5));
  QTransform place;
  place.translate(11.5, 4.5);
  place.rotate(45);
  wrench = wrench.subtracted(place.map(jaw));
  // Handle, head and jaw are one path by now, so a single outline follows the whole tool.
  Shape(p, wrench, kGrey);
}

void DrawLogout(QPainter& p) {
  Shape(p, RoundRect(2.5, 1.5, 8, 13, 0.5), kGrey);
  // The door leaf is slanted and reaches below the frame at its free edge, which makes it look
  // ajar.
  Shape(p, Polygon({{2.5, 1.5}, {7.5, 3}, {7.5, 15}, {2.5, 14.5}}), kBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue.light);
  p.drawEllipse(QPointF(6, 8.5), 0.8, 0.8);
  QPainterPath shaft;
  shaft.moveTo(8.5, 8);
  shaft.lineTo(12, 8);
  // The head's base is at 15.25 - 3.5 = 11.75 and the shaft ends at 12, so the two overlap and
  // merge into one arrow.
  Shape(p, Band(shaft, 2.5, Qt::FlatCap).united(ArrowHead({15.25, 8}, 0, 3.5, 3)), kRed);
}

void DrawWindow(QPainter& p) {
  Shape(p, RoundRect(1.5, 2.5, 13, 11, 1), kWhite, kGrey.line);
  QPainterPath title;
  // The title bar keeps to the inner edge of the frame's outline, from 2 to 14, so it does not
  // paint over the frame.
  title.addRect(QRectF(2, 3, 12, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue.fill);
  p.drawPath(title);
  Row(p, 6, 1.5, 14.5, kGrey.line);
  Row(p, 8.5, 3.5, 9.5, kTextLine);
  Row(p, 10.5, 3.5, 11.5, kTextLine);
}

void DrawMessage(QPainter& p) {
  QPainterPath bubble = RoundRect(1.5, 1.5, 13, 9.5, 2.5);
  // The tail's upper edge at 10 lies inside the bubble, which ends at 11, so the union leaves no
  // line between them.
  bubble = bubble.united(Polygon({{4, 10}, {8, 10}, {3.5, 14.5}}));
  Shape(p, bubble, kWhite, kBlue.line);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue.fill);
  for (const double x : {5.0, 8.0, 11.0}) p.drawEllipse(QPointF(x, 6.25), 1.1, 1.1);
}

void DrawEmblem(QPainter& p, double line) {
  QLinearGradient sky(0, 0, 0, 16);
  sky.setColorAt(0, kBlue.fill.lighter(112));
  sky.setColorAt(1, kBlue.line.lighter(125));
  // The border width comes from the caller, because an enlarged emblem needs a thinner line in
  // units to stay thin in pixels.
  p.setPen(QPen(kBlue.line, line));
  p.setBrush(sky);
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3.5, 3.5);
  p.setPen(QPen(kWhite, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Arc({8, 12}, 3.5, 45, 90));
  p.drawPath(Arc({8, 12}, 7, 50, 80));
  p.setPen(Qt::NoPen);
  p.setBrush(kAmber.fill);
  p.drawEllipse(QPointF(8, 12), 1.6, 1.6);
}

void DrawActiveBadge(QPainter& p) {
  // With its outline the badge reaches 11.5 + 4 + 0.5 = 16, exactly the grid's edge. It is meant
  // to go over a finished emblem.
  Shape(p, Circle({11.5, 11.5}, 4), kGreen);
  p.setPen(QPen(kWhite, 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{9.5, 11.5}, {11, 13}, {13.5, 10}}));
}

}  // namespace artwork
