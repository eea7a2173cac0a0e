#pragma once
// A label whose bold text stays bold when its font has no bold face (the free Chinese faces
// that stand in for 黑体 have none, and Qt then draws the regular one): the letters are then
// filled and outlined in their own colour, as a word processor emboldens a face.
//
// Outlining a large text is the slowest drawing of the start window, so such a label can draw
// its text ahead, on a thread of its own, onto its window's plain background; its paints then
// copy that picture, pixel for pixel what the outlining draws, while the text, font, colour,
// size and background stay as they were.

#include <QLabel>
#include <memory>

namespace cizhen {

class BoldLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit BoldLabel(const QString& text, QWidget* parent = nullptr);
  ~BoldLabel() override;

  // True when `font` asks for bold and the face it gets has no bold of its own.
  static bool needsEmboldening(const QFont& font);

  // Starts drawing the text ahead. Call once the label has its place, font, colour and text;
  // nothing is drawn ahead for a label that needs no emboldening or has no plain background.
  void drawAhead();
  // True when a picture drawn ahead is ready or on its way for the label as it is now.
  bool hasPictureDrawnAhead() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look;
  struct DrawnAhead;
  Look look() const;
  const QImage* pictureDrawnAhead();

  std::unique_ptr<DrawnAhead> drawnAhead_;
};

}  // namespace cizhen
