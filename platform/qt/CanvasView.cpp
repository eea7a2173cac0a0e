#include "platform/qt/CanvasView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/Canvas.h"

namespace cizhen {

CanvasView::CanvasView(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(canvas.image().size());
  canvas_.setChangeListener([this](const QRect& rect) { update(rect); });
}

void CanvasView::present() { repaint(); }

void CanvasView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), canvas_.image(), event->rect());
}

}  // namespace cizhen

namespace cizhen {

void CanvasView::mousePressEvent(QMouseEvent* event) {
  if (pressed_) pressed_(event->position().toPoint());
}

}  // namespace cizhen
