#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/Cp936.h"
#include "platform/Fonts.h"
#include "platform/PixelBlend.h"

namespace cizhen {

Canvas::Canvas(int width, int height, QColor background) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(background);
  setClip(std::nullopt);
}

void Canvas::clear(QColor color) {
  image_.fill(color);  // the whole picture, whatever the clip
  if (changed_ && !image_.isNull()) changed_(image_.rect());
}

void Canvas::setClip(const std::optional<QRect>& clip) {
  clip_ = clip;
  drawableRect_ = clip_ ? clip_->intersected(image_.rect()) : image_.rect();
  drawable_ = drawableRect_.isEmpty()
                  ? Bounds{}
                  : Bounds{drawableRect_.left(), drawableRect_.top(), drawableRect_.right() + 1, drawableRect_.bottom() + 1};
}

void Canvas::notify(const QRect& rect) {
  if (!changed_) return;
  const QRect visible = rect.intersected(drawable());
  if (!visible.isEmpty()) changed_(visible);
}

Canvas::Pixels Canvas::pixels() {
  return {reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), drawable_};
}

void Canvas::Pixels::paintBlock(int left, int top, int right, int bottom, QRgb color, PenMode mode) const {
  left = std::max(left, area.left), right = std::min(right, area.right);
  top = std::max(top, area.top), bottom = std::min(bottom, area.bottom);
  if (left >= right || top >= bottom) return;
  const auto width = static_cast<size_t>(right - left);
  const QRgb opaque = color | 0xff000000u;
  QRgb* row = bits + top * stride + left;
  if (mode == PenMode::Copy) {
    if (width == 1) {  // a thin vertical line, down the rows
      for (int y = top; y < bottom; ++y, row += stride) *row = opaque;
    } else {
      for (int y = top; y < bottom; ++y, row += stride) std::fill_n(row, width, opaque);
    }
  } else {
    for (int y = top; y < bottom; ++y, row += stride)
      for (size_t i = 0; i < width; ++i) row[i] = (~(color ^ row[i]) & 0x00ffffffu) | 0xff000000u;
  }
}

void Canvas::stamp(const Pixels& target, int x, int y) {
  const int width = pen_.width < 1 ? 1 : pen_.width;
  const int first = -(width / 2);
  target.paintBlock(x + first, y + first, x + first + width, y + first + width, pen_.color.rgb(), pen_.mode);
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
  if (dx == 0 || dy == 0) {
    // A straight line, of any width, is a band: the pen's square dragged along it covers each
    // pixel of the band once (stamping squares would XOR the overlaps twice). It runs from the
    // start up to, not including, the end.
    const int width = std::max(1, pen_.width);
    const int first = -(width / 2);
    if (dy == 0) {
      const int left = stepX > 0 ? from.x() : x + 1, right = stepX > 0 ? x : from.x() + 1;
      target.paintBlock(left, from.y() + first, right, from.y() + first + width, color, pen_.mode);
    } else {
      const int top = stepY > 0 ? from.y() : y + 1, bottom = stepY > 0 ? y : from.y() + 1;
      target.paintBlock(from.x() + first, top, from.x() + first + width, bottom, color, pen_.mode);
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
  pixels().paintBlock(left, top, right, bottom, brush_.color.rgb(), PenMode::Copy);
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

const Canvas::RenderedText& Canvas::renderedText(const QByteArray& cp936Text, int width) {
  TextKey key{font_.name, font_.points, font_.color.rgb(), width, cp936Text};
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
  std::vector<InkSpan> ink = inkSpansOf(rendered);
  return *textCache_.insert(key, RenderedText{rendered, std::move(ink)});
}

void Canvas::blend(int x, int y, const RenderedText& text) {
  const Pixels target = pixels();
  const Bounds& area = target.area;
  const uchar* sourceBits = text.picture.constBits();
  const qsizetype sourceStride = text.picture.bytesPerLine();
  for (const InkSpan& span : text.ink) {
    const int py = y + span.row;
    if (py < area.top || py >= area.bottom) continue;
    const int left = std::max(x + span.left, area.left), right = std::min(x + span.right, area.right);
    if (left >= right) continue;
    const auto* source = reinterpret_cast<const QRgb*>(sourceBits + span.row * sourceStride) + (left - x);
    QRgb* destination = target.bits + py * target.stride + left;
    blendRowOverOpaque(source, destination, right - left);
  }
}

void Canvas::textOut(int x, int y, const QByteArray& cp936Text) { drawText(x, y, cp936Text, 0); }

void Canvas::textOutWithin(int x, int y, const QByteArray& cp936Text, int width) { drawText(x, y, cp936Text, std::max(1, width)); }

void Canvas::drawText(int x, int y, const QByteArray& cp936Text, int width) {
  if (cp936Text.isEmpty()) return;
  if (textDrawn_) textDrawn_(x, y, font_.points, cp936Text);
  if (isBlind()) return;
  const RenderedText& rendered = renderedText(cp936Text, width);
  const QRect box(QPoint(x, y), rendered.picture.size());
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
    const Pixels pixelsOf = pixels();
    for (int py = target.top(); py <= target.bottom(); ++py)
      std::memcpy(pixelsOf.bits + py * pixelsOf.stride + target.left(),
                  reinterpret_cast<const QRgb*>(picture.constScanLine(py - y)) + (target.left() - x),
                  static_cast<size_t>(target.width()) * sizeof(QRgb));
  }
  notify(QRect(QPoint(x, y), picture.size()));
}

// From the first to the last inked pixel of each row. A fully clear pixel (0, transparent black)
// between them may be blended like the others: over an opaque pixel it leaves it as it was. A
// clear pixel that still carries colour would not, so a span never holds one.
std::vector<Canvas::InkSpan> Canvas::inkSpansOf(const QImage& premultiplied) {
  std::vector<InkSpan> spans;
  for (int row = 0; row < premultiplied.height(); ++row) {
    const auto* pixels = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(row));
    int first = -1, lastInked = -1;
    for (int column = 0; column < premultiplied.width(); ++column) {
      if (qAlpha(pixels[column]) != 0) {
        if (first < 0) first = column;
        lastInked = column;
      } else if (pixels[column] != 0 && first >= 0) {
        spans.push_back({row, first, lastInked + 1});
        first = -1;
      }
    }
    if (first >= 0) spans.push_back({row, first, lastInked + 1});
  }
  return spans;
}

}  // namespace cizhen
