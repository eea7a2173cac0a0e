/*
 * Lays out a fixed-size dialog with a bevelled panel, picture, version and OK button. Child
 * widgets are owned by their Qt parents, so nothing here is deleted by hand.
 */
#include "windows/AboutBox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/Fonts.h"
#include "platform/qt/Controls.h"
#include "shell/ProgramPicture.h"

namespace cizhen {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("词阵对弈"));
  setFixedSize(413, 285);

  // Raised inner and lowered outer bevel.
  auto* Panel1 = place(new QFrame(this), "Panel1", {8, 8, 401, 225});
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Inset 2 pixels on each side: 401 - 4 = 397 and 225 - 4 = 221.
  auto* inner = place(new QFrame(Panel1), "Panel1Inner", {2, 2, 397, 221});
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

  auto* ProgramIcon = place(new QLabel(Panel1), "ProgramIcon", {32, 88, 73, 89});
  ProgramIcon->setPixmap(QPixmap::fromImage(programPicture(ProgramIcon->size())));
  place(new QLabel(QStringLiteral("版本： V1.0"), Panel1), "Version", {184, 72, 85, 20},
        {gameFontPixels(QStringLiteral("黑体"), 16), kAqua});

  auto* OKButton = place(new QPushButton(QStringLiteral("OK"), this), "OKButton", {183, 244, 75, 25});
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // Subtracting the dialog's own centre turns a centre point into a top-left corner: on a 1920 by
  // 1080 screen at the origin, (959, 539) - (206, 142) gives (753, 397).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

}  // namespace cizhen
