/*
 * Shows modal boxes over whichever window is active; each call returns only once the player has
 * closed its box.
 */
#include "platform/qt/QtNotices.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace cizhen {

void QtNotices::messageBox(const QString& text, const QString& caption) {
  QMessageBox::information(QApplication::activeWindow(), caption, text, QMessageBox::Ok);
}

void QtNotices::errorBox(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text, QMessageBox::Ok);
}

bool QtNotices::question(const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
  QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  // Escape and the title bar's close count as 否, and Return starts on it too, so only a deliberate
  // choice of 是 gives true.
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace cizhen
