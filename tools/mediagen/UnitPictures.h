#pragma once
// The pictures of the units, a soldier for each side and grade, and the mark of the unit the
// player has chosen.

#include <QPainter>

#include "tools/mediagen/CellPainting.h"

namespace cizhen::mediagen {

// Grades 0 to 3: higher grades stand taller, wear more chevrons, gain a plume (grade 2) and
// finally a crown and a golden cape (grade 3).
void paintSoldier(QPainter& p, const Palette& side, int grade);

void paintSelection(QPainter& p);

}  // namespace cizhen::mediagen
