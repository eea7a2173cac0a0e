/*
 * Builds the word-list window with its form name, caption and size.
 */
#include "vocabulary/WordListWindow.h"

namespace cizhen {

TForm3::TForm3(QWidget* parent) : Form(QStringLiteral("Form3"), QStringLiteral("WD词阵对弈"), {771, 459}, parent) {}

}  // namespace cizhen
