#pragma once
// A mouse press on the battle window: the info line of the unit under the pointer, then the
// board controller of the local side, unless the player waits for the opponent's pass.

#include "battle/BattleContext.h"
#include "battle/BattleState.h"

namespace cizhen {

// True when (x, y) lies inside a board cell and not on a grid line or the status strip.
bool isBoardHit(int x, int y);

// Any mouse button acts the same. The local side is blue against the computer and as the
// first mover, red as the second mover.
void pressBoardAt(BattleContext& battle, int x, int y);

// A press handled for the given local side.
void pressBoard(BattleContext& battle, int x, int y, Side localSide);

// A press in the middle of a cell, as a player's click there lands: scripted players and
// scenarios click this way.
void pressCell(BattleContext& battle, QPoint cell, Side localSide);

}  // namespace cizhen
