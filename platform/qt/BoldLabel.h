#pragma once
// A label whose bold text stays bold when its font has no bold face (the free Chinese faces
// that stand in for 黑体 have none, and Qt then draws the regular one): the letters are then
// filled and outlined in their own colour, as a word processor emboldens a face.

#include <QLabel>

namespace cizhen {

class BoldLabel final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // True when `font` asks for bold and the face it gets has no bold of its own.
  static bool needsEmboldening(const QFont& font);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace cizhen
