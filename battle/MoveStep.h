#pragma once
// One step of a unit across the board, the same for the player's controllers and for the
// computer: the unit leaves its cell, stands on the new one, and the new cell's site acts on it
// (a town heals and may be taken, rough ground makes it rest).

#include <QPoint>

#include "battle/BattleState.h"

namespace cizhen {

// What the step did, as its painter needs it.
struct MoveStep {
  Side side;
  int slot;
  int unit;           // the unit's code, as it stood on its old cell
  QPoint from, to;    // cells
  QPoint leftAt;      // the pixel origin the mover's controller keeps for the cell left
  int arrivalBefore;  // what the grid held on the new cell before the step
  bool captured;      // the new cell's site was taken
};

// Whether the step counts as the unit's move of this turn: a player's does, the computer keeps
// its own count.
enum class TurnAction { Counted, NotCounted };

// Moves the unit standing on `from` to the empty cell `to`, as `slot` of `side`'s roster.
MoveStep takeMoveStep(BattleState& state, Side side, int slot, QPoint from, QPoint to, QPoint leftAt, TurnAction action);

}  // namespace cizhen
