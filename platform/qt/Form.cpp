#include "platform/qt/Form.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace cizhen {

Form::Form(const QString& objectName, const QString& caption, QSize windowSize, QWidget* parent) : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setFixedSize(clientSizeOf(windowSize));
}

void Form::showEvent(QShowEvent* event) {
  // A dialog makes its first button default as it is shown, and a default button takes Return
  // wherever the focus is. Buttons of a guarded window never become default.
  if (closeKeys_ != CloseKeys::Dialog)
    for (QPushButton* button : findChildren<QPushButton*>()) {
      button->setAutoDefault(false);
      button->setDefault(false);
    }
  QDialog::showEvent(event);
  // A spontaneous show (the window uncovered or restored) is not a new opening.
  if (!event->spontaneous() && !activatedForThisOpening_) {
    activatedForThisOpening_ = true;
    FormActivate();
  }
}

void Form::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool escape = key == Qt::Key_Escape;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool guarded = (escape && closeKeys_ == CloseKeys::None) || (enter && closeKeys_ != CloseKeys::Dialog);
  if (guarded) {
    event->accept();  // taken here, so it reaches neither the dialog's close nor a button
    return;
  }
  QDialog::keyPressEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) activatedForThisOpening_ = false;
  QDialog::hideEvent(event);
}

}  // namespace cizhen
