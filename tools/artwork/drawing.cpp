/*
 * Turns drawing callbacks into pixel images and builds the paths those callbacks fill and outline.
 * Render scales a painter to design units and hands it to the callback, which passes paths from
 * the builders below to Shape. Strip then joins finished images into one row. The builders touch
 * no painter, so paths can be united, subtracted or transformed before they are drawn.
 */
#include "drawing.h"

#include <QPainterPathStroker>
#include <QtMath>

namespace artwork {

// One unit covers size / grid pixels, for example 26 / 13 = 2. Painting happens on premultiplied
// pixels, which QPainter blends well, and the result is converted to plain ARGB32.
QImage Render(int size, double grid, const Drawing& draw) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / grid, size / grid);
  draw(painter);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Strip(const std::vector<QImage>& images) {
  int width = 0;
  int height = 0;
  for (const QImage& image : images) {
    width += image.width();
    height = std::max(height, image.height());
  }
  QImage strip(width, height, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  // Source mode copies the pixels with their alpha instead of blending them over the strip. Images
  // lower than the tallest leave transparent rows beneath them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  int x = 0;
  for (const QImage& image : images) {
    painter.drawImage(x, 0, image);
    x += image.width();
  }
  return strip;
}

QPen Outline(const QColor& colour, double width) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// The outline is centred on the path, so half its width lies outside the shape. Pen and brush stay
// set on the painter afterwards.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line) {
  p.setPen(Outline(line));
  p.setBrush(fill);
  p.drawPath(path);
}

void Shape(QPainter& p, const QPainterPath& path, const Hue& hue) {
  Shape(p, path, hue.fill, hue.line);
}

QPainterPath RoundRect(double x, double y, double w, double h, double radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
  return path;
}

QPainterPath Circle(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPainterPath Band(const QPainterPath& spine, double width, Qt::PenCapStyle cap) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCurveThreshold(0.005);  // design units are large: flatten finely
  // A raw stroke can overlap itself at bends; simplified() merges it, so that Shape draws no lines
  // inside the band.
  return stroker.createStroke(spine).simplified();
}

QPainterPath Arc(QPointF centre, double radius, double startAngle, double sweep) {
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  QPainterPath path;
  // Without this move, arcTo would first draw a line from the path's origin to the start of the
  // arc.
  path.arcMoveTo(box, startAngle);
  path.arcTo(box, startAngle, sweep);
  return path;
}

QPainterPath ArrowHead(QPointF tip, double angle, double length, double halfWidth) {
  const double a = qDegreesToRadians(angle);
  // Screen y grows downwards, so a counter-clockwise angle flips the sine.
  const QPointF along(std::cos(a), -std::sin(a));
  // This is the direction turned by a quarter. At 90 degrees along is (0, -1) and across is (1,
  // 0), so the base lies below the tip and its corners to the right and left.
  const QPointF across(-along.y(), along.x());
  const QPointF base = tip - along * length;
  return Polygon({tip, base + across * halfWidth, base - across * halfWidth});
}

QPainterPath Gear(QPointF centre, double outer, double inner, double hole, int teeth) {
  QPolygonF outline;
  const double step = 2 * M_PI / teeth;
  for (int i = 0; i < teeth; ++i) {
    const double a = i * step;
    // Four points make a tooth, wide at the root and narrower at the tip. With 8 teeth a step is
    // 45 degrees: the tip spans 19.8, the root 30.6, and the remaining 14.4 are the gap to the
    // next tooth.
    const double toothHalf = step * 0.22;
    const double rootHalf = step * 0.34;
    for (const auto& [angle, radius] :
         {std::pair{a - rootHalf, inner}, std::pair{a - toothHalf, outer},
          std::pair{a + toothHalf, outer}, std::pair{a + rootHalf, inner}}) {
      outline << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  // The path's default odd-even fill rule leaves this inner ellipse empty.
  if (hole > 0) path.addEllipse(centre, hole, hole);
  return path;
}

}  // namespace artwork
