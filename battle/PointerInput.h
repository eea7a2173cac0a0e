#pragma once
// A mouse press on the battle window: the info line of the unit under the pointer, then the
// board controller of the local side, unless the player waits for the opponent's pass.

#include "battle/BattleContext.h"

namespace cizhen {

// True when (x, y) lies inside a board cell and not on a grid line or the status strip.
bool isBoardHit(int x, int y);

// Any mouse button acts the same.
void FormMouseDown(BattleContext& battle, int x, int y);

}  // namespace cizhen
