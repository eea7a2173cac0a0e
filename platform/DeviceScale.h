#pragma once
// Where the canvas's logical pixels lie on a screen of higher density. Every drawing call and
// every press speaks in logical pixels, the ones the board's layout is measured in; a screen
// with `ratio` device pixels to a logical one shows logical column x on device columns
// toDevice(x) .. toDevice(x + 1) - 1, and rows likewise. Each device pixel belongs to exactly
// one logical pixel, so a line, a fill or a not-xor mark covers whole logical pixels and the
// canvas's pixel rules hold on the screen as they do at ratio 1. At a whole ratio a logical
// pixel is a ratio × ratio block; at a fractional one (1.5) the blocks are two or one device
// pixels wide in turn, and a picture of n logical pixels takes toDevice(n) device pixels, the
// last fraction of one included.

#include <QRect>
#include <cmath>

namespace cizhen {

class DeviceScale {
 public:
  // A ratio below 1, or one that is not a number, draws at 1 (the screen then scales the
  // picture, as it always did); a ratio within a hair of a whole number is that number.
  explicit DeviceScale(double ratio = 1.0) {
    if (!(ratio >= 1.0 && ratio <= kLargest)) ratio = 1.0;
    const double nearestWhole = std::round(ratio);
    if (std::abs(ratio - nearestWhole) < 1e-6) ratio = nearestWhole;
    ratio_ = ratio;
    whole_ = ratio == nearestWhole ? static_cast<int>(nearestWhole) : 0;
  }

  double ratio() const { return ratio_; }
  bool isIdentity() const { return whole_ == 1; }
  // A whole ratio: a logical pixel is a square block of device pixels.
  bool isWhole() const { return whole_ != 0; }

  // The first device column (or row) of a logical one; also the number of device pixels that n
  // logical ones take up.
  int toDevice(int logical) const { return whole_ ? logical * whole_ : static_cast<int>(std::ceil(logical * ratio_ - 1e-9)); }
  // The device pixels of a logical rectangle.
  QRect toDevice(const QRect& logical) const {
    if (logical.isEmpty()) return {};
    return QRect(QPoint(toDevice(logical.left()), toDevice(logical.top())),
                 QPoint(toDevice(logical.right() + 1) - 1, toDevice(logical.bottom() + 1) - 1));
  }
  // The logical pixel that a device pixel belongs to.
  int toLogical(int device) const {
    if (whole_) return device >= 0 ? device / whole_ : -((whole_ - 1 - device) / whole_);
    // The last logical pixel that starts at or before the device pixel.
    return static_cast<int>(std::floor((device + 1e-9) / ratio_));
  }
  // The middle of a device pixel in logical coordinates, measured within the logical pixel it
  // belongs to: a picture sampled there covers exactly the logical pixels a fill would.
  double centreOf(int device) const {
    const int logical = toLogical(device);
    const int first = toDevice(logical), span = toDevice(logical + 1) - first;
    return logical + (device - first + 0.5) / span;
  }

  bool operator==(const DeviceScale& other) const { return ratio_ == other.ratio_; }

 private:
  static constexpr double kLargest = 16.0;
  double ratio_ = 1.0;
  int whole_ = 1;  // the ratio when it is a whole number, 0 otherwise
};

}  // namespace cizhen
