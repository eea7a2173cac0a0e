/*
 * Plays blue slot by slot: a unit strikes if it can, moves up, and strikes from its new cell if it
 * has not fought yet. Both steps read the live state, which the clicks of the earlier ones have
 * changed, and check for themselves that the unit still stands and may act. A move or strike is a
 * press on the unit's cell followed by one on the target.
 */
#include "tools/scenario/ForwardPlayer.h"

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/Fight.h"
#include "battle/PointerInput.h"
#include "tools/scenario/BoardReading.h"

namespace cizhen {

namespace {

void clickCell(BattleContext& battle, QPoint cell) { pressCell(battle, cell, Side::Blue); }

void deselect(BattleContext& battle) {
  if (battle.state.selection.unitSelected) clickCell(battle, battle.state.selection.cell);
}

void select(BattleContext& battle, QPoint cell) {
  // Deselecting first makes the next press select, even when this cell was selected already.
  deselect(battle);
  clickCell(battle, cell);
}

}  // namespace

void ForwardPlayer::attackFrom(BattleContext& battle, int slot) {
  const BattleState& s = battle.state;
  if (!standsOnBoard(s, Side::Blue, slot) || s.blueRoster.turnActions[slot] >= 10) return;
  const QPoint from = cellOf(s.blueRoster, slot);
  QPoint weakest;
  float weakestHealth = 1000.0f;
  for (int row = from.y() - 1; row <= from.y() + 1; ++row)
    for (int column = from.x() - 1; column <= from.x() + 1; ++column) {
      const QPoint cell(column, row);
      if (!isOnBoard(column, row) || !isRedUnit(s.unitAt(cell))) continue;
      const int redSlot = slotOf(s.unitAt(cell));
      // Only the unit's own fall rules a target out; a fight that costs it more health than red is
      // still taken.
      if (computeFight(s, battle.words, {Side::Blue, slot, from}, {Side::Red, redSlot, cell}).attackerFell) continue;
      if (s.redRoster.health[redSlot] < weakestHealth) {
        weakestHealth = s.redRoster.health[redSlot];
        weakest = cell;
      }
    }
  // The starting 1000 is still there when no neighbour qualified, and `weakest` then holds no
  // target.
  if (weakestHealth > 100.0f) return;
  select(battle, from);
  clickCell(battle, weakest);
}

void ForwardPlayer::stepForward(BattleContext& battle, int slot) {
  const BattleState& s = battle.state;
  const UnitRoster& blue = s.blueRoster;
  if (!standsOnBoard(s, Side::Blue, slot) || blue.turnActions[slot] % 10 != 0 || restTurnsOf(blue.rank[slot]) != 0) return;
  const QPoint from = cellOf(blue, slot);
  // With a limit of 3 the first try is two cells up; with a limit of 1 it is the unit's own cell,
  // which the loop skips.
  const int reach = moveDistanceLimit(gradeOf(blue.rank[slot])) - 1;
  // As far up as the unit reaches, else one step up, else a step aside.
  const QPoint tries[] = {from + QPoint(0, -reach), from + QPoint(0, -1), from + QPoint(-1, 0), from + QPoint(1, 0)};
  for (QPoint to : tries) {
    if (to == from || !isOnBoard(to.x(), to.y()) || s.unitAt(to) != 0) continue;
    select(battle, from);
    clickCell(battle, to);
    return;
  }
}

void ForwardPlayer::playTurn(BattleContext& battle) {
  const BattleState& s = battle.state;
  // Slots whose units are off the board are passed over inside the two helpers.
  for (int slot = 0; slot < s.blueRoster.slotLimit && s.blueRoster.isSlot(slot); ++slot) {
    attackFrom(battle, slot);
    stepForward(battle, slot);
    attackFrom(battle, slot);
  }
  deselect(battle);
}

}  // namespace cizhen
