/*
 * Lays out the quiz window and joins it to the quiz logic in both directions: button clicks call
 * into quiz_, and the lines quiz_ writes come back through clear and append into the read-only
 * Memo1.
 */
#include "vocabulary/QuizWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Cp936.h"
#include "platform/Fonts.h"
#include "shell/StartOptions.h"

namespace cizhen {

// quiz_ is handed pause_ and this window, so pause_ must stay declared before it. Memo1 is still
// null here: nothing may be written until buildControls has run.
TForm6::TForm6(QuizWindowServices services, QWidget* parent)
    : Form(QStringLiteral("Form6"), QStringLiteral("WD词阵对弈"), {618, 454}, parent),
      startOptions_(services.startOptions),
      quiz_({services.words, services.battle, services.random, pause_, *this}) {
  buildControls();
}

void TForm6::buildControls() {
  const QString song = QStringLiteral("宋体");
  Memo1 = place(new QPlainTextEdit(this), "Memo1", {8, 8, 489, 409}, {gameFontPixels(song, 16), {}});
  Memo1->setReadOnly(true);
  const ControlLook plain{gameFontPixels(song, 13), {}};
  auto button = [&](const char* name, QRect geometry, const QString& caption, const ControlLook& look, auto handler) {
    auto* control = place(new QPushButton(caption, this), name, geometry, look);
    connect(control, &QPushButton::clicked, this, handler);
  };
  button("Button7", {520, 32, 73, 25}, QStringLiteral("自动10题"), plain, [this] { quiz_.Button7Click(); });
  button("Button8", {528, 80, 57, 25}, QStringLiteral("列单词"), plain, [this] { quiz_.Button8Click(); });
  button("Button1", {528, 128, 57, 25}, QStringLiteral("多出题"), {plain.font, kRed}, [this] { quiz_.Button1Click(); });
  const char* answers[] = {"Button3", "Button4", "Button5", "Button6"};
  // Each handler copies n, since it outlives the loop; the tops fall at 176, 224, 272 and 320.
  for (int n = 1; n <= 4; ++n)
    button(answers[n - 1], {536, 176 + 48 * (n - 1), 41, 25}, QString::number(n), plain, [this, n] { quiz_.answer(n); });
  button("Button2", {528, 368, 57, 25}, QStringLiteral("EXIT"), plain, [this] { reject(); });
}

// Reads the choice at each activation, so one changed after construction still counts.
void TForm6::FormActivate() { quiz_.FormActivate(startOptions_.opponentChoice); }

void TForm6::clear() { Memo1->clear(); }

void TForm6::append(const QByteArray& cp936Line) { Memo1->appendPlainText(fromCp936(cp936Line)); }

}  // namespace cizhen
