/*
 * Sets up the battle window's fixed name, caption and size.
 */
#include "battle/BattleWindow.h"

namespace cizhen {

TForm4::TForm4(QWidget* parent) : Form(QStringLiteral("Form4"), QStringLiteral("WD词阵对弈"), {808, 580}, parent) {}

}  // namespace cizhen
