#pragma once
// A widget that shows a canvas: paint events only copy the persistent picture.

#include <QWidget>

namespace cizhen {

class Canvas;

class CanvasView final : public QWidget {
 public:
  CanvasView(Canvas& canvas, QWidget* parent = nullptr);
  // Shows what has been drawn so far at once, also in the middle of a handler.
  void present();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Canvas& canvas_;
};

}  // namespace cizhen
