#include "platform/qt/BoldLabel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace cizhen {

bool BoldLabel::needsEmboldening(const QFont& font) {
  if (font.weight() < QFont::DemiBold) return false;
  for (const QString& style : QFontDatabase::styles(QFontInfo(font).family()))
    if (QFontDatabase::weight(QFontInfo(font).family(), style) >= QFont::DemiBold) return false;
  return true;
}

void BoldLabel::paintEvent(QPaintEvent* event) {
  if (!needsEmboldening(font())) {
    QLabel::paintEvent(event);
    return;
  }
  // Placed as the label places its text: from the left, centred from top to bottom.
  const QRect area = contentsRect();
  const QFontMetrics metrics(font());
  const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
  QPainterPath path;
  path.addText(area.left(), baseline, font(), text());
  const QColor colour = palette().color(foregroundRole());
  const qreal outline = std::max<qreal>(1.0, QFontInfo(font()).pixelSize() / 28.0);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(path, colour);
  painter.strokePath(path, QPen(colour, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace cizhen
