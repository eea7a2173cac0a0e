#pragma once
// The two board controllers: every click on a board cell, local or replayed from the network
// opponent, goes through the controller of the side that moves.

#include "battle/BattleContext.h"

namespace cizhen {

// `replayed` false: a local click at pixel (x, y) inside a cell. True: a click of the opponent,
// with x the column and y the row of the cell. The result is always 1.
int clickBoardAsBlue(BattleContext& battle, int x, int y, bool replayed);
int clickBoardAsRed(BattleContext& battle, int x, int y, bool replayed);

}  // namespace cizhen
