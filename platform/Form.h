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

 protected:
  virtual void FormActivate() {}
  void showEvent(QShowEvent* event) override;

 private:
  bool activatedForThisOpening_ = false;
  void hideEvent(QHideEvent* event) override;
};

}  // namespace cizhen
