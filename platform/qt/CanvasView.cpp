#include "platform/qt/CanvasView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/Canvas.h"

namespace cizhen {

CanvasView::CanvasView(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(canvas.size());  // in logical pixels, whatever the screen's density
  canvas_.setChangeListener([this](const QRect& rect) { update(rect); });
}

void CanvasView::present() { repaint(); }

void CanvasView::paintEvent(QPaintEvent* event) {
  // The picture is kept at the screen's device pixels: the part of it under the changed logical
  // rectangle goes out one to one, with no scaling, when its ratio is the screen's.
  const QRectF area(event->rect());
  const double ratio = canvas_.image().devicePixelRatio();
  QPainter painter(this);
  painter.drawImage(area, canvas_.image(), QRectF(area.topLeft() * ratio, area.size() * ratio));
}

}  // namespace cizhen

namespace cizhen {

void CanvasView::mousePressEvent(QMouseEvent* event) {
  if (pressed_) pressed_(event->position().toPoint());
}

}  // namespace cizhen
