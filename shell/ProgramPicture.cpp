/*
 * Paints the picture in layers on a transparent image: the board, then two pieces, then the
 * character, each over what came before. Lengths are fractions of the requested size, so the small
 * window icon and the larger picture in the about box keep the same design.
 */
#include "shell/ProgramPicture.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/Fonts.h"

namespace cizhen {

namespace {

// Running to 4 inclusive draws five lines each way around 4 by 4 cells: at width 64, x is 0, 16,
// 32, 48 and 64.
void paintBoard(QPainter& painter, const QRectF& area) {
  painter.fillRect(area, QColor(236, 246, 228));
  painter.setPen(QPen(QColor(0, 128, 0), area.width() / 48.0));
  for (int i = 0; i <= 4; ++i) {
    const double x = area.left() + area.width() * i / 4.0;
    const double y = area.top() + area.height() * i / 4.0;
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
}

void paintPiece(QPainter& painter, QPointF centre, double radius, QColor colour) {
  painter.setPen(QPen(colour.darker(160), radius / 6.0));
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(Qt::white);
  // Without this the small highlight would get the piece's dark outline too.
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(centre - QPointF(radius / 3.0, radius / 3.0), radius / 5.0, radius / 5.0);
}

}  // namespace

QImage programPicture(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared before anything is painted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(0, 0, size.width(), size.height());
  paintBoard(painter, area);
  // Taken from the shorter side, so both pieces stay round in an oblong picture; 72x60 gives
  // radius 10.
  const double radius = std::min(area.width(), area.height()) / 6.0;
  paintPiece(painter, {area.width() * 0.3, area.height() * 0.22}, radius, QColor(220, 30, 30));
  paintPiece(painter, {area.width() * 0.7, area.height() * 0.78}, radius, QColor(30, 60, 230));
  QFont font = gameFontPixels(QStringLiteral("黑体"), static_cast<int>(std::min(area.width(), area.height()) * 0.5));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0, 100, 0));
  painter.drawText(area, Qt::AlignCenter, QStringLiteral("词"));
  return image;
}

}  // namespace cizhen
