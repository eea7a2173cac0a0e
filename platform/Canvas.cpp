#include "platform/Canvas.h"

#include <QPainter>
#include <cstdlib>

#include "platform/Cp936.h"
#include "platform/Fonts.h"

namespace cizhen {

Canvas::Canvas(int width, int height, QColor background) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(background);
}

void Canvas::clear(QColor color) {
  image_.fill(color);
  notify(image_.rect());
}

void Canvas::notify(const QRect& rect) {
  const QRect visible = rect.intersected(image_.rect());
  if (changed_ && !visible.isEmpty()) changed_(visible);
}

void Canvas::plot(int x, int y, QRgb color, PenMode mode) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
  const QRgb old = line[x];
  line[x] = mode == PenMode::Copy ? (color | 0xff000000u) : ((~(color ^ old) & 0x00ffffffu) | 0xff000000u);
}

void Canvas::stamp(int x, int y) {
  const int width = pen_.width < 1 ? 1 : pen_.width;
  const int first = -(width / 2);
  const QRgb color = pen_.color.rgb();
  for (int dy = first; dy < first + width; ++dy)
    for (int dx = first; dx < first + width; ++dx) plot(x + dx, y + dy, color, pen_.mode);
}

void Canvas::lineTo(int x, int y) {
  const QPoint from = penPosition_;
  penPosition_ = {x, y};
  const int dx = std::abs(x - from.x());
  const int dy = -std::abs(y - from.y());
  const int stepX = from.x() < x ? 1 : -1;
  const int stepY = from.y() < y ? 1 : -1;
  if (pen_.width > 1 && (dx == 0 || dy == 0)) {
    // A wide straight line is a band; stamping squares would XOR the overlaps twice.
    const int first = -(pen_.width / 2);
    const int last = first + pen_.width - 1;
    const int length = dx - dy;  // one of them is 0
    for (int i = 0; i < length; ++i) {
      const int px = from.x() + (dx ? i * stepX : 0);
      const int py = from.y() + (dy ? i * stepY : 0);
      for (int k = first; k <= last; ++k) plot(dx ? px : px + k, dx ? py + k : py, pen_.color.rgb(), pen_.mode);
    }
  } else {
    // Bresenham, leaving out the end point.
    int cx = from.x(), cy = from.y(), error = dx + dy;
    while (cx != x || cy != y) {
      stamp(cx, cy);
      const int doubled = 2 * error;
      if (doubled >= dy) { error += dy; cx += stepX; }
      if (doubled <= dx) { error += dx; cy += stepY; }
    }
  }
  const int margin = pen_.width;
  notify(QRect(QPoint(std::min(from.x(), x), std::min(from.y(), y)), QPoint(std::max(from.x(), x), std::max(from.y(), y)))
             .adjusted(-margin, -margin, margin, margin));
}

void Canvas::fillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const QRgb color = brush_.color.rgb();
  for (int py = top; py < bottom; ++py)
    for (int px = left; px < right; ++px) plot(px, py, color, PenMode::Copy);
  notify(QRect(left, top, right - left, bottom - top));
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  if (brush_.style == BrushStyle::Solid) fillRect(left, top, right, bottom);
  // The outline runs along the inside of the rectangle: columns left..right-1, rows top..bottom-1.
  const QPoint saved = penPosition_;
  const int lastX = right - 1, lastY = bottom - 1;
  if (lastX == left || lastY == top) {
    moveTo(left, top);
    lineTo(lastX + (lastX == left ? 0 : 1), lastY + (lastY == top ? 0 : 1));
    if (lastX == left && lastY == top) stamp(left, top);
  } else {
    moveTo(left, top);
    lineTo(lastX, top);
    lineTo(lastX, lastY);
    lineTo(left, lastY);
    lineTo(left, top);
  }
  penPosition_ = saved;
}

const QFont& Canvas::qtFont() const {
  if (cachedFontPoints_ != font_.points || cachedFontName_ != font_.name) {
    cachedFont_ = gameFont(font_.name, font_.points);
    cachedFontName_ = font_.name;
    cachedFontPoints_ = font_.points;
  }
  return cachedFont_;
}

QSize Canvas::textExtent(const QByteArray& cp936Text) const {
  const QFontMetrics metrics(qtFont());
  const QString text = fromCp936(cp936Text);
  return {metrics.horizontalAdvance(text), metrics.height()};
}

void Canvas::textOut(int x, int y, const QByteArray& cp936Text) {
  if (cp936Text.isEmpty()) return;
  const QFont& qfont = qtFont();
  const QString text = fromCp936(cp936Text);
  const QFontMetrics metrics(qfont);
  const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
  QPainter painter(&image_);
  if (brush_.style == BrushStyle::Solid) painter.fillRect(box, brush_.color);
  painter.setFont(qfont);
  painter.setPen(font_.color);
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
  painter.end();
  notify(box.adjusted(-2, -2, 2, 2));
}

void Canvas::draw(int x, int y, const QImage& picture) {
  if (picture.isNull()) return;
  QPainter painter(&image_);
  painter.drawImage(QPoint(x, y), picture);
  painter.end();
  notify(QRect(QPoint(x, y), picture.size()));
}

}  // namespace cizhen
