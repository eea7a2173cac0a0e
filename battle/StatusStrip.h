#pragma once
// The texts of the status strip under the board that the rules ask for: the info line of a
// press, and at the end of a turn the strip cleared for the economy, the gold and soldiers of
// both sides, on the practice level the points and passes left, and the year.

#include "battle/BoardPainter.h"

namespace cizhen {

// A press shows the word of the unit of either side under the pointer, also a grade-3 unit
// that is hidden on the board. The strip's font and solid silver brush stay set after it,
// whether a unit was there or not.
void showPressedUnitInfo(const BoardView& view, int unit);

// The economy clears the part of the strip that the info lines and the gold line use.
void clearStatusStrip(const BoardView& view);

// Both sides' gold and soldiers, after the economy; drawn on the cleared strip.
void drawStatusLine(const BoardView& view, int redSoldiers, int blueSoldiers);

// On the practice level, between the gold line and the year: what decides the match, the
// points each side has and the passes left.
void drawPracticeLine(const BoardView& view);

// The game's year, right of the gold line.
void drawYear(const BoardView& view);

}  // namespace cizhen
