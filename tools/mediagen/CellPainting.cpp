/*
 * Shared drawing helpers that paint onto the caller's QPainter in cell pixels, with y growing
 * downwards. The painting functions set the pen and brush they need and restore neither, so a
 * caller sets its own before drawing further shapes. The background covers the whole cell and has
 * to come first.
 */
#include "tools/mediagen/CellPainting.h"

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <cmath>

namespace cizhen::mediagen {

QPen outline(const QColor& color, qreal width) {
  QPen pen(color, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

QPolygonF polygon(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

void paintBackground(QPainter& p, const QColor& top, const QColor& bottom, const QColor& frame) {
  QLinearGradient wash(0, 0, 0, kCellHeight);
  wash.setColorAt(0.0, top);
  wash.setColorAt(1.0, bottom);
  p.fillRect(QRectF(0, 0, kCellWidth, kCellHeight), wash);
  p.setPen(QPen(frame, 1.0));
  p.setBrush(Qt::NoBrush);
  // A pen 1 wide straddles its path, so the half-pixel inset makes the frame fill exactly the
  // outermost pixels: the left edge covers x 0 to 1, the right edge 71 to 72.
  p.drawRect(QRectF(0.5, 0.5, kCellWidth - 1, kCellHeight - 1));
}

void paintSideBackground(QPainter& p, const Palette& side) { paintBackground(p, side.pale, side.pale.darker(106), side.light); }

void drawGround(QPainter& p, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  // Covers y 31 to 34, which leaves the bottom row and both side columns to the frame.
  p.drawRect(QRectF(1, 31, kCellWidth - 2, 3));
}

void drawStar(QPainter& p, QPointF centre, qreal outer, const QColor& fill, const QColor& edge) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const qreal r = (i % 2 == 0) ? outer : outer * 0.45;
    // Starts straight up and turns 36 degrees a step, so tips and notches alternate.
    const qreal a = -kPi / 2 + i * kPi / 5;
    star << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
  }
  p.setPen(outline(edge, 0.6));
  p.setBrush(fill);
  p.drawPolygon(star);
}

void drawFlag(QPainter& p, QPointF foot, qreal height, const QColor& cloth, const QColor& edge) {
  const QPointF top(foot.x(), foot.y() - height);
  p.setPen(outline(QColor(90, 70, 50), 1.2));
  p.drawLine(foot, top);
  QPainterPath clothPath;
  clothPath.moveTo(top);
  clothPath.cubicTo(top + QPointF(4, -1.5), top + QPointF(7, 1.5), top + QPointF(11, 0.5));
  clothPath.lineTo(top + QPointF(9, 3.5));
  clothPath.lineTo(top + QPointF(11, 6.5));
  clothPath.cubicTo(top + QPointF(7, 7.5), top + QPointF(4, 4.5), top + QPointF(0, 6.5));
  clothPath.closeSubpath();
  p.setPen(outline(edge, 0.8));
  p.setBrush(cloth);
  p.drawPath(clothPath);
}

}  // namespace cizhen::mediagen
