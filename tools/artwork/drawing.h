// Drawing helpers in design units: the painter is scaled so that one unit is
// one outline width.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <vector>

#include "palette.h"

namespace artwork {

using Drawing = std::function<void(QPainter&)>;

// An image of size x size pixels, drawn on a grid of `grid` units.
QImage Render(int size, double grid, const Drawing& draw);

// The images side by side, left to right.
QImage Strip(const std::vector<QImage>& images);

QPen Outline(const QColor& colour, double width = kLine);

// Fills the shape and draws its outline.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line);
void Shape(QPainter& p, const QPainterPath& path, const Hue& hue);

QPainterPath RoundRect(double x, double y, double w, double h, double radius);
QPainterPath Circle(QPointF centre, double radius);
QPainterPath Polygon(std::initializer_list<QPointF> points);

// The area covered by a line of `width` along `spine`, as a shape.
QPainterPath Band(const QPainterPath& spine, double width, Qt::PenCapStyle cap = Qt::RoundCap);

// An arc of a circle as an open path; angles in degrees, counter-clockwise
// from three o'clock, as QPainterPath::arcTo takes them.
QPainterPath Arc(QPointF centre, double radius, double startAngle, double sweep);

// Arrowhead: a triangle whose tip is at `tip`, pointing along `angle`.
QPainterPath ArrowHead(QPointF tip, double angle, double length, double halfWidth);

// A gear wheel with `teeth` teeth and a hole.
QPainterPath Gear(QPointF centre, double outer, double inner, double hole, int teeth);

}  // namespace artwork
