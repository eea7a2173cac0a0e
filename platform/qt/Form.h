#pragma once
// A window of the game shown modally from the start window. Controls sit at fixed pixel
// places; `FormActivate` runs each time the window is opened.

#include <QDialog>

namespace cizhen {

class Form : public QDialog {
  Q_OBJECT
 public:
  // `windowSize` is the window's outer size as the layout gives it; the client area is that
  // less the frame and the title bar.
  Form(const QString& objectName, const QString& caption, QSize windowSize, QWidget* parent = nullptr);

  static QSize clientSizeOf(QSize windowSize) { return windowSize - QSize(8, 27); }

  // Opens the window modally and returns when it is closed.
  int showModal() { return exec(); }

  // Which keys close the window or press a button the player cannot see is chosen. A dialog
  // closes on Escape and presses its default button on Return; a game window must not end on
  // a stray key, and the quiz keeps Escape as its way out but lets Return press nothing.
  enum class CloseKeys { Dialog, EscapeOnly, None };
  void setCloseKeys(CloseKeys keys) { closeKeys_ = keys; }

 protected:
  virtual void FormActivate() {}
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool activatedForThisOpening_ = false;
  CloseKeys closeKeys_ = CloseKeys::Dialog;
  void hideEvent(QHideEvent* event) override;
};

}  // namespace cizhen
