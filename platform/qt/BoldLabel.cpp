#include "platform/qt/BoldLabel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <future>
#include <optional>

namespace cizhen {

// Everything the emboldened text's pixels depend on.
struct BoldLabel::Look {
  QString text;
  QFont font;
  QColor colour;
  QRect area;                        // the contents rectangle, where the text is placed
  QSize size;                        // the whole label
  std::optional<QColor> background;  // the plain colour under the label, if it is one

  bool operator==(const Look& other) const {
    return text == other.text && font == other.font && colour == other.colour && area == other.area && size == other.size &&
           background == other.background;
  }
};

struct BoldLabel::DrawnAhead {
  Look look;
  std::future<QImage> drawing;  // becomes `picture` at the first paint that needs it
  QImage picture;
};

namespace {

// Placed as the label places its text: from the left, centred from top to bottom.
void paintEmboldened(QPainter& painter, const QString& text, const QFont& font, QColor colour, QRect area) {
  const QFontMetrics metrics(font);
  const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
  QPainterPath path;
  path.addText(area.left(), baseline, font, text);
  const qreal outline = std::max<qreal>(1.0, QFontInfo(font).pixelSize() / 28.0);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(path, colour);
  painter.strokePath(path, QPen(colour, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The colour the window system's paint leaves under `label`: that of the nearest widget above it
// that fills its background (a window always does), when that is one plain opaque colour.
std::optional<QColor> plainBackground(const QWidget& label) {
  if (label.autoFillBackground()) return std::nullopt;
  for (const QWidget* widget = label.parentWidget(); widget; widget = widget->parentWidget()) {
    if (!widget->isWindow() && !widget->autoFillBackground()) continue;
    const QBrush brush = widget->palette().brush(widget->backgroundRole());
    if (brush.style() != Qt::SolidPattern || !brush.color().isValid() || brush.color().alpha() != 255) return std::nullopt;
    return brush.color();
  }
  return std::nullopt;
}

}  // namespace

BoldLabel::BoldLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
BoldLabel::~BoldLabel() = default;

bool BoldLabel::needsEmboldening(const QFont& font) {
  if (font.weight() < QFont::DemiBold) return false;
  for (const QString& style : QFontDatabase::styles(QFontInfo(font).family()))
    if (QFontDatabase::weight(QFontInfo(font).family(), style) >= QFont::DemiBold) return false;
  return true;
}

BoldLabel::Look BoldLabel::look() const {
  return {text(), font(), palette().color(foregroundRole()), contentsRect(), size(), plainBackground(*this)};
}

void BoldLabel::drawAhead() {
  Look wanted = look();
  if (!wanted.background || wanted.size.isEmpty() || !needsEmboldening(wanted.font)) return;
  // The picture is made at one device pixel per pixel; on a denser screen the label draws itself.
  auto drawing = std::async(std::launch::async, [wanted] {
    QImage picture(wanted.size, QImage::Format_RGB32);
    picture.fill(*wanted.background);
    QPainter painter(&picture);
    paintEmboldened(painter, wanted.text, wanted.font, wanted.colour, wanted.area);
    return picture;
  });
  drawnAhead_ = std::make_unique<DrawnAhead>(DrawnAhead{std::move(wanted), std::move(drawing), {}});
}

bool BoldLabel::hasPictureDrawnAhead() const { return drawnAhead_ && drawnAhead_->look == look(); }

const QImage* BoldLabel::pictureDrawnAhead() {
  if (!hasPictureDrawnAhead() || devicePixelRatioF() != 1.0) return nullptr;
  if (drawnAhead_->drawing.valid()) drawnAhead_->picture = drawnAhead_->drawing.get();
  return &drawnAhead_->picture;
}

void BoldLabel::paintEvent(QPaintEvent* event) {
  if (!needsEmboldening(font())) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  if (const QImage* picture = pictureDrawnAhead()) {
    painter.drawImage(0, 0, *picture);
    return;
  }
  paintEmboldened(painter, text(), font(), palette().color(foregroundRole()), contentsRect());
}

}  // namespace cizhen
