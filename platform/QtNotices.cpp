/*
 * Shows Qt's modal boxes over the active window, each call blocking until the player closes the
 * box.
 */
#include "platform/QtNotices.h"

#include <QApplication>
#include <QMessageBox>

namespace cizhen {

void QtNotices::messageBox(const QString& text, const QString& caption) {
  QMessageBox::information(QApplication::activeWindow(), caption, text, QMessageBox::Ok);
}

void QtNotices::errorBox(const QString& text) {
  // Callers pass no caption, so the application's name becomes the title.
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text, QMessageBox::Ok);
}

}  // namespace cizhen
