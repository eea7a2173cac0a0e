#pragma once
// A widget that shows a canvas: paint events only copy the persistent picture. Its size and the
// presses it reports are in logical pixels, the canvas's own, on a screen of any density.

#include <QWidget>
#include <functional>

namespace cizhen {

class Canvas;

class CanvasView final : public QWidget {
 public:
  CanvasView(Canvas& canvas, QWidget* parent = nullptr);
  // Shows what has been drawn so far at once, also in the middle of a handler.
  void present();
  // Called with the position of every mouse press, whatever the button.
  void setPressHandler(std::function<void(QPoint)> handler) { pressed_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Canvas& canvas_;
  std::function<void(QPoint)> pressed_;
};

}  // namespace cizhen
