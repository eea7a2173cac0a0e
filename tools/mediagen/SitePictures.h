#pragma once
// The pictures of the board's sites: the headquarters and the towns of both sides, the town
// that nobody holds yet, forest and mountain.

#include <QPainter>

#include "tools/mediagen/CellPainting.h"

namespace cizhen::mediagen {

void paintHeadquarters(QPainter& p, const Palette& side);
void paintTown(QPainter& p, const Palette& side);
void paintNeutralTown(QPainter& p);
void paintForest(QPainter& p);
void paintMountain(QPainter& p);

}  // namespace cizhen::mediagen
