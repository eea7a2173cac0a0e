#include "platform/Form.h"

#include <QShowEvent>

namespace cizhen {

Form::Form(const QString& objectName, const QString& caption, QSize windowSize, QWidget* parent) : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setFixedSize(clientSizeOf(windowSize));
}

void Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show (the window uncovered or restored) is not a new opening.
  if (!event->spontaneous() && !activatedForThisOpening_) {
    activatedForThisOpening_ = true;
    FormActivate();
  }
}

void Form::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) activatedForThisOpening_ = false;
  QDialog::hideEvent(event);
}

}  // namespace cizhen
