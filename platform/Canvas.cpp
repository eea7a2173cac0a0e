#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Cp936.h"
#include "platform/Fonts.h"
#include "platform/PixelBlend.h"

namespace cizhen {

Canvas::Canvas(int width, int height, QColor background, double devicePixelRatio)
    : size_(std::max(0, width), std::max(0, height)), scale_(devicePixelRatio) {
  makePicture(background);
}

void Canvas::makePicture(QColor background) {
  image_ = size_.isEmpty() ? QImage() : QImage(scale_.toDevice(size_.width()), scale_.toDevice(size_.height()), QImage::Format_RGB32);
  image_.setDevicePixelRatio(scale_.ratio());
  image_.fill(background);
  setClip(clip_);
}

void Canvas::setDevicePixelRatio(double ratio, QColor background) {
  const DeviceScale scale(ratio);
  if (scale == scale_) return;
  scale_ = scale;
  textCache_.clear();  // rendered for the old density
  makePicture(background);
}

void Canvas::clear(QColor color) {
  image_.fill(color);  // the whole picture, whatever the clip
  if (changed_ && !image_.isNull()) changed_(QRect(QPoint(0, 0), size_));
}

void Canvas::setClip(const std::optional<QRect>& clip) {
  clip_ = clip;
  const QRect whole = image_.isNull() ? QRect() : QRect(QPoint(0, 0), size_);
  drawableRect_ = clip_ ? clip_->intersected(whole) : whole;
  const QRect device = scale_.toDevice(drawableRect_).intersected(image_.rect());
  drawable_ = device.isEmpty() ? Bounds{} : Bounds{device.left(), device.top(), device.right() + 1, device.bottom() + 1};
}

void Canvas::notify(const QRect& rect) {
  if (!changed_) return;
  const QRect visible = rect.intersected(drawable());
  if (!visible.isEmpty()) changed_(visible);
}

Canvas::Pixels Canvas::pixels() {
  return {reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), drawable_, scale_};
}

void Canvas::Pixels::paintDeviceBlock(int left, int top, int right, int bottom, QRgb color, PenMode mode) const {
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
  // A rectangle one pixel wide or high is a single line; four sides would run over the same pixels
  // twice and cancel out in NotXor mode. The end goes one past the last pixel because lineTo omits
  // it. A single pixel gives lineTo no length, so it is stamped instead.
  if (lastX == left || lastY == top) {
    moveTo(left, top);
    lineTo(lastX + (lastX == left ? 0 : 1), lastY + (lastY == top ? 0 : 1));
    if (lastX == left && lastY == top) stamp(pixels(), left, top);
  } else {
    // Each side leaves out its end point, which the next side starts with, so a one-pixel pen
    // plots each corner exactly once.
    moveTo(left, top);
    lineTo(lastX, top);
    lineTo(lastX, lastY);
    lineTo(left, lastY);
    lineTo(left, top);
  }
  penPosition_ = saved;
}

const QFont& Canvas::qtFont() const {
  // Colour is not compared: it is set on the painter when text is rendered and is no part of the
  // QFont.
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
  const QSize box(squeezed ? width : natural, std::max(1, metrics.height()));
  // Rendered at the screen's own resolution, in the same logical box: the glyphs' strokes come
  // out as fine as the screen can show them, and the board's layout does not move.
  QImage rendered(scale_.toDevice(box.width()), scale_.toDevice(box.height()), QImage::Format_ARGB32_Premultiplied);
  rendered.setDevicePixelRatio(scale_.ratio());
  rendered.fill(Qt::transparent);
  QPainter painter(&rendered);
  if (squeezed) painter.scale(static_cast<double>(width) / natural, 1.0);
  painter.setFont(qfont);
  painter.setPen(font_.color);
  painter.drawText(QPoint(0, metrics.ascent()), text);
  painter.end();
  std::vector<InkSpan> ink = inkSpansOf(rendered);
  return *textCache_.insert(key, RenderedText{rendered, box, std::move(ink)});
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

// A width of 0 means unlimited to drawText, so a room of 0 or less is raised to 1.
void Canvas::textOutWithin(int x, int y, const QByteArray& cp936Text, int width) { drawText(x, y, cp936Text, std::max(1, width)); }

void Canvas::drawText(int x, int y, const QByteArray& cp936Text, int width) {
  if (cp936Text.isEmpty()) return;
  if (textDrawn_) textDrawn_(x, y, font_.points, cp936Text);
  if (isBlind()) return;
  const RenderedText& rendered = renderedText(cp936Text, width);
  const QRect box(QPoint(x, y), rendered.box);
  if (brush_.style == BrushStyle::Solid) {
    const QColor saved = brush_.color;
    fillRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    brush_.color = saved;
  }
  blend(scale_.toDevice(x), scale_.toDevice(y), rendered);
  notify(box);
}

void Canvas::draw(int x, int y, const QImage& picture) {
  if (picture.isNull() || isBlind()) return;
  const double pictureRatio = picture.devicePixelRatio();
  const QSize logicalSize(static_cast<int>(std::lround(picture.width() / pictureRatio)),
                          static_cast<int>(std::lround(picture.height() / pictureRatio)));
  if (picture.format() != QImage::Format_RGB32) {
    QPainter painter(&image_);
    painter.setClipRect(drawable());
    painter.drawImage(QPoint(x, y), picture);
    painter.end();
  } else if (pictureRatio == scale_.ratio() && scale_.isWhole()) {
    // Pictures are opaque: copy their rows straight across.
    const int deviceX = scale_.toDevice(x), deviceY = scale_.toDevice(y);
    const Pixels target = pixels();
    const int left = std::max(deviceX, target.area.left), right = std::min(deviceX + picture.width(), target.area.right);
    const int top = std::max(deviceY, target.area.top), bottom = std::min(deviceY + picture.height(), target.area.bottom);
    for (int py = top; left < right && py < bottom; ++py)
      std::memcpy(target.bits + py * target.stride + left,
                  reinterpret_cast<const QRgb*>(picture.constScanLine(py - deviceY)) + (left - deviceX),
                  static_cast<size_t>(right - left) * sizeof(QRgb));
  } else {
    drawResampled(x, y, picture, logicalSize);
  }
  notify(QRect(QPoint(x, y), logicalSize));
}

void Canvas::drawResampled(int x, int y, const QImage& picture, QSize logicalSize) {
  const Pixels target = pixels();
  const QRect device = scale_.toDevice(QRect(QPoint(x, y), logicalSize));
  const int left = std::max(device.left(), target.area.left), right = std::min(device.right() + 1, target.area.right);
  const int top = std::max(device.top(), target.area.top), bottom = std::min(device.bottom() + 1, target.area.bottom);
  if (left >= right || top >= bottom) return;
  // Each device pixel takes the picture's pixel under its middle: a plain picture on a screen
  // of twice the density becomes blocks of 2 × 2, exactly as the board drew it at ratio 1.
  const double pictureRatio = picture.devicePixelRatio();
  const auto sourceIndex = [&](int devicePixel, int origin, int limit) {
    const int index = static_cast<int>(std::floor((scale_.centreOf(devicePixel) - origin) * pictureRatio));
    return std::clamp(index, 0, limit - 1);
  };
  std::vector<int> columns(static_cast<size_t>(right - left));
  for (int px = left; px < right; ++px) columns[static_cast<size_t>(px - left)] = sourceIndex(px, x, picture.width());
  for (int py = top; py < bottom; ++py) {
    const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(sourceIndex(py, y, picture.height())));
    QRgb* destination = target.bits + py * target.stride + left;
    for (size_t i = 0; i < columns.size(); ++i) destination[i] = source[columns[i]];
  }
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
