#include "vocabulary/QuizWindow.h"

namespace cizhen {

TForm6::TForm6(QWidget* parent) : Form(QStringLiteral("Form6"), QStringLiteral("WD词阵对弈"), {618, 454}, parent) {}

}  // namespace cizhen
