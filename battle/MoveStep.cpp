/*
 * Moves a unit in the grid and its roster together, then lets the new cell's site act.
 */
#include "battle/MoveStep.h"

#include "battle/EnterCell.h"

namespace cizhen {

MoveStep takeMoveStep(BattleState& s, Side side, int slot, QPoint from, QPoint to, QPoint leftAt, TurnAction action) {
  UnitRoster& roster = s.roster(side);
  // Both cells are read here, before the two writes below replace their contents.
  MoveStep step{side, slot, s.unitAt(from), from, to, leftAt, s.unitAt(to), false};
  s.unitAt(to) = step.unit;
  s.unitAt(from) = 0;
  if (action == TurnAction::Counted) roster.turnActions[slot] += 1;
  roster.column[slot] = to.x();
  roster.row[slot] = to.y();
  step.captured = enterCell(s, side, slot, to);
  return step;
}

}  // namespace cizhen
