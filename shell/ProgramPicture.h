#pragma once
// The program's picture: a piece of the board with a red and a blue soldier facing each other
// over the character 词. Painted in code, at any size, for the about box and the window icon.

#include <QImage>
#include <QSize>

namespace cizhen {

QImage programPicture(QSize size);

}  // namespace cizhen
