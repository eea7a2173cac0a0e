/*
 * Plays a side's turn as a run of clicks: a click selects a unit, then it attacks, or moves and
 * perhaps attacks from its new cell. The rules behind pressCell decide what a click does, so the
 * code rereads the state after clicking instead of assuming success. Choices share one generator,
 * so adding or reordering a draw changes the rest of a seeded game.
 */
#include "tools/scenario/ScriptedPlayer.h"

#include <algorithm>
#include <vector>

#include "battle/BoardGeometry.h"
#include "battle/PointerInput.h"

namespace cizhen {

namespace {

// The board test runs before accept, so accept may index the grids without checking bounds.
template <class Accept>
std::vector<QPoint> cellsAround(QPoint from, int radius, Accept accept) {
  std::vector<QPoint> cells;
  for (int row = from.y() - radius; row <= from.y() + radius; ++row)
    for (int column = from.x() - radius; column <= from.x() + radius; ++column)
      if (isOnBoard(column, row) && QPoint(column, row) != from && accept(QPoint(column, row))) cells.push_back({column, row});
  return cells;
}

}  // namespace

void ScriptedPlayer::playTurn(BattleContext& battle) {
  const UnitRoster& roster = battle.state.roster(side_);
  std::vector<int> slots;
  for (int slot = 0; slot < roster.slotLimit && roster.isSlot(slot); ++slot)
    if (roster.wordIndex[slot] >= 0) slots.push_back(slot);
  std::shuffle(slots.begin(), slots.end(), random_);
  for (int slot : slots) playUnit(battle, slot);
}

void ScriptedPlayer::click(BattleContext& battle, QPoint cell) { pressCell(battle, cell, side_); }

// True means a target was clicked, not that the rules carried out the attack. With targets
// present, one draw in ten declines.
bool ScriptedPlayer::attackFrom(BattleContext& battle, QPoint cell) {
  const BattleState& s = battle.state;
  const Side enemy = side_ == Side::Blue ? Side::Red : Side::Blue;
  const auto targets = cellsAround(cell, 1, [&](QPoint c) { return isUnitOf(enemy, s.unitGrid[c.y()][c.x()]); });
  if (targets.empty() || random_() % 10 < 1) return false;
  click(battle, targets[random_() % targets.size()]);
  return true;
}

void ScriptedPlayer::playUnit(BattleContext& battle, int slot) {
  BattleState& s = battle.state;
  UnitRoster& roster = s.roster(side_);
  if (roster.wordIndex[slot] < 0) return;  // fell earlier in this turn
  const QPoint cell(roster.column[slot], roster.row[slot]);
  click(battle, cell);
  if (!s.selection.unitSelected) return;
  if (attackFrom(battle, cell)) return;
  // The limit is strict: grade 2 gives reach 3, so a cell two columns away passes, but two columns
  // and one row away does not.
  const int reach = std::max(2, gradeOf(roster.rank[slot]) + 1);
  auto moves = cellsAround(cell, reach - 1, [&](QPoint c) {
    return s.unitGrid[c.y()][c.x()] == 0 && manhattanDistance(c.x(), c.y(), cell.x(), cell.y()) < reach;
  });
  const int standingOn = kindDigit(s.siteGrid[cell.y()][cell.x()]);
  const bool ownSite = side_ == Side::Blue ? (standingOn == kBlueHeadquarters || standingOn == kBlueTown)
                                           : (standingOn == kRedHeadquarters || standingOn == kRedTown);
  const bool holdsASite = ownSite && random_() % 10 < 8;
  if (moves.empty() || restTurnsOf(roster.rank[slot]) != 0 || holdsASite) {
    click(battle, cell);  // deselect
    return;
  }
  if (random_() % 10 < 6) {
    // Mostly forward: blue towards the top rows, red towards the bottom ones.
    const bool up = side_ == Side::Blue;
    // Ties keep scan order, so the leftmost cell of the foremost row wins.
    std::stable_sort(moves.begin(), moves.end(), [up](QPoint a, QPoint b) { return up ? a.y() < b.y() : a.y() > b.y(); });
  } else {
    std::shuffle(moves.begin(), moves.end(), random_);
  }
  const QPoint target = moves.front();
  click(battle, target);
  // The move may have been refused or the unit lost, so it strikes only if it lives and stands on
  // the target.
  if (roster.wordIndex[slot] >= 0 && roster.column[slot] == target.x() && roster.row[slot] == target.y()) attackFrom(battle, target);
}

}  // namespace cizhen
