#pragma once
// Drawing the board on the battle window's canvas: the whole window at a paint, and the
// routines that other rules use to redraw single cells between paints. The routines rely on
// the pen, brush and font the previous drawing left on the canvas.

#include "battle/BattleContext.h"
#include "battle/BattleState.h"

namespace cizhen {

// The board font by the start window's font choice mod 4.
QString boardFontName(int fontChoice);

// What one cell adds to each side's presence: its own sites and its units that are seen.
struct CellPresence {
  int red = 0;
  int blue = 0;
};

// Draws a cell's site, unit and label from the grids (concealment applied, nothing for an empty
// cell but an arsenal's mark) and tells what it counts towards each side's presence.
CellPresence drawBoardCell(BattleContext& battle, int column, int row);

// Paints the whole window. The first paint of a game also lays the map.
void FormPaint(BattleContext& battle, int fontChoice);

// Gives the cell at pixel origin (x, y) the empty look.
void eraseCell(BattleContext& battle, int x, int y);

enum class LabelStyle { Normal = 0, Fought = 1, Selected = 2 };

// A unit's word lines, health bar and level bar at cell origin (x, y); nothing for a slot
// without a word.
void drawUnitLabel(BattleContext& battle, Side side, int x, int y, int slot, LabelStyle style);

// The length of a health bar: 41 pixels at full health, rounded to single precision.
float healthBarPixels(float health);

// In a network game the opponent's grade-3 units are seen only while one of the local side's
// units stands next to them.
bool isConcealed(const BattleState& state, int column, int row, int unit);

// The unit's word (both display lines joined) and meaning on the strip under the board.
void drawInfoLine(BattleContext& battle, Side side, int slot);
// The same for a word table entry.
void drawWordInfoLine(BattleContext& battle, int wordIndex);

// Draws a unit's picture, or the selection marker, at cell origin (x, y).
void drawUnitPicture(BattleContext& battle, int imageCode, int x, int y);

}  // namespace cizhen
