#include "platform/qt/GameStyle.h"

#include <QIconEngine>
#include <QStyleFactory>
#include <optional>

namespace cizhen {

namespace {

// An icon that asks the style for its pictures the first time it is drawn or measured.
class IconOnFirstUse final : public QIconEngine {
 public:
  IconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return icon().pixmap(size, mode, state); }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return icon().actualSize(size, mode, state); }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return icon().availableSizes(mode, state); }
  // Fusion draws every icon that is put off here, so none is null; asking must not read it.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("IconOnFirstUse"); }
  QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

 private:
  const QIcon& icon() {
    if (!icon_) icon_ = style_->standardIcon(which_);
    return *icon_;
  }

  const QStyle* style_;  // the style underneath, which lives as long as the application's style
  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;
};

}  // namespace

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon GameStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // Without an option the arrow's direction is the application's, read when it is drawn.
  if (icon == SP_ToolBarHorizontalExtensionButton && !option) return QIcon(new IconOnFirstUse(baseStyle(), icon));
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace cizhen
