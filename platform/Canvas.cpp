#include "platform/Canvas.h"

#include <QPainter>
#include <cstdlib>
#include <cstring>

#include "platform/Cp936.h"
#include "platform/Fonts.h"

namespace cizhen {

Canvas::Canvas(int width, int height, QColor background) : image_(width, height, QImage::Format_RGB32) { image_.fill(background); }

void Canvas::clear(QColor color) {
  image_.fill(color);  // the whole picture, whatever the clip
  if (changed_ && !image_.isNull()) changed_(image_.rect());
}

void Canvas::notify(const QRect& rect) {
  const QRect visible = rect.intersected(drawable());
  if (changed_ && !visible.isEmpty()) changed_(visible);
}

Canvas::Pixels Canvas::pixels() {
  return {reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), drawable()};
}

void Canvas::Pixels::plot(int x, int y, QRgb color, PenMode mode) const {
  if (!area.contains(x, y)) return;
  QRgb& pixel = bits[y * stride + x];
  pixel = mode == PenMode::Copy ? (color | 0xff000000u) : ((~(color ^ pixel) & 0x00ffffffu) | 0xff000000u);
}

void Canvas::stamp(const Pixels& target, int x, int y) {
  const int width = pen_.width < 1 ? 1 : pen_.width;
  const int first = -(width / 2);
  const QRgb color = pen_.color.rgb();
  for (int dy = first; dy < first + width; ++dy)
    for (int dx = first; dx < first + width; ++dx) target.plot(x + dx, y + dy, color, pen_.mode);
}

void Canvas::lineTo(int x, int y) {
  const QPoint from = penPosition_;
  penPosition_ = {x, y};
  if (isBlind()) return;
  const int dx = std::abs(x - from.x());
  const int dy = -std::abs(y - from.y());
  const int stepX = from.x() < x ? 1 : -1;
  const int stepY = from.y() < y ? 1 : -1;
  const Pixels target = pixels();
  const QRgb color = pen_.color.rgb();
  if (pen_.width > 1 && (dx == 0 || dy == 0)) {
    // A wide straight line is a band; stamping squares would XOR the overlaps twice.
    const int first = -(pen_.width / 2);
    const int last = first + pen_.width - 1;
    const int length = dx - dy;  // one of them is 0
    for (int i = 0; i < length; ++i) {
      const int px = from.x() + (dx ? i * stepX : 0);
      const int py = from.y() + (dy ? i * stepY : 0);
      for (int k = first; k <= last; ++k) target.plot(dx ? px : px + k, dx ? py + k : py, color, pen_.mode);
    }
  } else {
    // Bresenham, leaving out the end point.
    int cx = from.x(), cy = from.y(), error = dx + dy;
    while (cx != x || cy != y) {
      if (pen_.width <= 1)
        target.plot(cx, cy, color, pen_.mode);
      else
        stamp(target, cx, cy);
      const int doubled = 2 * error;
      if (doubled >= dy) {
        error += dy;
        cx += stepX;
      }
      if (doubled <= dx) {
        error += dx;
        cy += stepY;
      }
    }
  }
  const int margin = pen_.width;
  notify(QRect(QPoint(std::min(from.x(), x), std::min(from.y(), y)), QPoint(std::max(from.x(), x), std::max(from.y(), y)))
             .adjusted(-margin, -margin, margin, margin));
}

void Canvas::fillRect(int left, int top, int right, int bottom) {
  const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(drawable());
  if (area.isEmpty()) return;
  left = area.left(), top = area.top(), right = area.right() + 1, bottom = area.bottom() + 1;
  const QRgb color = brush_.color.rgb();
  const Pixels target = pixels();
  for (int py = top; py < bottom; ++py)
    for (int px = left; px < right; ++px) target.plot(px, py, color, PenMode::Copy);
  notify(QRect(left, top, right - left, bottom - top));
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top || isBlind()) return;
  if (brush_.style == BrushStyle::Solid) fillRect(left, top, right, bottom);
  // The outline runs along the inside of the rectangle: columns left..right-1, rows top..bottom-1.
  const QPoint saved = penPosition_;
  const int lastX = right - 1, lastY = bottom - 1;
  if (lastX == left || lastY == top) {
    moveTo(left, top);
    lineTo(lastX + (lastX == left ? 0 : 1), lastY + (lastY == top ? 0 : 1));
    if (lastX == left && lastY == top) stamp(pixels(), left, top);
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

const QImage& Canvas::renderedText(const QByteArray& cp936Text, int width) {
  QByteArray key = font_.name.toUtf8();
  key += '\0' + QByteArray::number(font_.points) + '\0' + QByteArray::number(font_.color.rgb()) + '\0' + QByteArray::number(width) + '\0' +
         cp936Text;
  auto found = textCache_.constFind(key);
  if (found != textCache_.constEnd()) return *found;
  if (textCache_.size() > 4096) textCache_.clear();  // a long game meets many words; keep it small

  const QFont& qfont = qtFont();
  const QFontMetrics metrics(qfont);
  const QString text = fromCp936(cp936Text);
  const int natural = std::max(1, metrics.horizontalAdvance(text));
  // A text too wide for its room keeps its font and height and is squeezed sideways: the
  // letters stay the same size upright, and the lines of a word keep their places.
  const bool squeezed = width > 0 && natural > width;
  QImage rendered(squeezed ? width : natural, std::max(1, metrics.height()), QImage::Format_ARGB32_Premultiplied);
  rendered.fill(Qt::transparent);
  QPainter painter(&rendered);
  if (squeezed) painter.scale(static_cast<double>(width) / natural, 1.0);
  painter.setFont(qfont);
  painter.setPen(font_.color);
  painter.drawText(QPoint(0, metrics.ascent()), text);
  painter.end();
  return *textCache_.insert(key, rendered);
}

void Canvas::blend(int x, int y, const QImage& picture) {
  const QRect target = QRect(QPoint(x, y), picture.size()).intersected(drawable());
  for (int py = target.top(); py <= target.bottom(); ++py) {
    const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(py - y)) + (target.left() - x);
    auto* destination = reinterpret_cast<QRgb*>(image_.scanLine(py)) + target.left();
    for (int px = 0; px < target.width(); ++px) {
      const QRgb s = source[px];
      const int alpha = qAlpha(s);
      if (alpha == 0) continue;
      if (alpha == 255) {
        destination[px] = s;
        continue;
      }
      const QRgb d = destination[px];
      const int keep = 255 - alpha;
      destination[px] = qRgb(qRed(s) + qRed(d) * keep / 255, qGreen(s) + qGreen(d) * keep / 255, qBlue(s) + qBlue(d) * keep / 255);
    }
  }
}

void Canvas::textOut(int x, int y, const QByteArray& cp936Text) { drawText(x, y, cp936Text, 0); }

void Canvas::textOutWithin(int x, int y, const QByteArray& cp936Text, int width) { drawText(x, y, cp936Text, std::max(1, width)); }

void Canvas::drawText(int x, int y, const QByteArray& cp936Text, int width) {
  if (cp936Text.isEmpty()) return;
  if (textDrawn_) textDrawn_(x, y, font_.points, cp936Text);
  if (isBlind()) return;
  const QImage& rendered = renderedText(cp936Text, width);
  const QRect box(QPoint(x, y), rendered.size());
  if (brush_.style == BrushStyle::Solid) {
    const QColor saved = brush_.color;
    fillRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    brush_.color = saved;
  }
  blend(x, y, rendered);
  notify(box);
}

void Canvas::draw(int x, int y, const QImage& picture) {
  if (picture.isNull() || isBlind()) return;
  if (picture.format() != QImage::Format_RGB32) {
    QPainter painter(&image_);
    painter.setClipRect(drawable());
    painter.drawImage(QPoint(x, y), picture);
    painter.end();
  } else {
    // Pictures are opaque: copy their rows straight across.
    const QRect target = QRect(QPoint(x, y), picture.size()).intersected(drawable());
    for (int py = target.top(); py <= target.bottom(); ++py)
      std::memcpy(reinterpret_cast<QRgb*>(image_.scanLine(py)) + target.left(),
                  reinterpret_cast<const QRgb*>(picture.constScanLine(py - y)) + (target.left() - x),
                  static_cast<size_t>(target.width()) * sizeof(QRgb));
  }
  notify(QRect(QPoint(x, y), picture.size()));
}

}  // namespace cizhen
