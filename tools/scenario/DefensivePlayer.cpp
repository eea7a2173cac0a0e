/*
 * Plays blue's turn by clicks in three phases: strikes from where the units stand, one placement
 * for each unit, then strikes from the new cells. Strikes are clicked only after computeFight()
 * has given their outcome, and placement asks it whether a red neighbour would fell the unit on a
 * new cell. The state is read through references while pressCell() changes it, so a choice sees
 * the effect of the clicks before it. Goals given out in one turn are shared through `taken`,
 * which keeps two units from making for the same cell.
 */
#include "tools/scenario/DefensivePlayer.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/Fight.h"
#include "battle/PointerInput.h"
#include "tools/scenario/BoardReading.h"

namespace cizhen {

namespace {

constexpr int kFirstHomeRow = 7;     // blue's half, the middle row included
constexpr int kPushFromPass = 40;    // then the spare units go for red's sites
constexpr float kHealBelow = 45.0f;  // a unit this hurt goes into a town
constexpr float kWinningMargin = 10.0f;

void press(BattleContext& battle, QPoint cell) { pressCell(battle, cell, Side::Blue); }

void letGo(BattleContext& battle) {
  if (battle.state.selection.unitSelected) press(battle, battle.state.selection.cell);
}

void pick(BattleContext& battle, QPoint cell) {
  // A second press on the selected cell would drop the selection, as letGo() does, so nothing is
  // pressed here.
  if (battle.state.selection.unitSelected && battle.state.selection.cell == cell) return;
  letGo(battle);
  press(battle, cell);
}

bool worthHolding(int kind) { return isBlueSite(kind) || kind == kNeutralTown; }
bool redSite(int kind) { return kind == kRedHeadquarters || kind == kRedTown; }

// Whether any red unit stands next to `cell` whose strike the unit in `slot` would not survive.
bool deadlyAt(const BattleContext& battle, int slot, QPoint cell) {
  const BattleState& s = battle.state;
  for (int row = cell.y() - 1; row <= cell.y() + 1; ++row)
    for (int column = cell.x() - 1; column <= cell.x() + 1; ++column) {
      const QPoint red(column, row);
      if (!isOnBoard(column, row) || red == cell || !isRedUnit(s.unitAt(red))) continue;
      // Each strike is worked out on the state as it is, so the wounds from several red neighbours
      // are not added up.
      if (computeFight(s, battle.words, {Side::Red, slotOf(s.unitAt(red)), red}, {Side::Blue, slot, cell}).targetFell) return true;
    }
  return false;
}

}  // namespace

// Takes the first acceptable strike in slot, row and column order, not the best one, and tells
// whether it clicked one.
bool DefensivePlayer::strikeOnce(BattleContext& battle) {
  const BattleState& s = battle.state;
  for (int slot : blueUnitsOnBoard(s)) {
    // Fights count in tens and moves in ones: at 1 a unit may still strike, at 10 it may not
    // strike but passes the move test of placeUnit().
    if (s.blueRoster.turnActions[slot] >= 10) continue;
    const QPoint from = cellOf(s.blueRoster, slot);
    for (int row = from.y() - 1; row <= from.y() + 1; ++row)
      for (int column = from.x() - 1; column <= from.x() + 1; ++column) {
        const QPoint target(column, row);
        if (!isOnBoard(column, row) || !isRedUnit(s.unitAt(target))) continue;
        const FightResult fight = computeFight(s, battle.words, {Side::Blue, slot, from}, {Side::Red, slotOf(s.unitAt(target)), target});
        const bool wins = fight.targetFell && !fight.attackerFell;
        // When both survive, blue must end at least 10 ahead: 60 against 50 is taken, 59 against
        // 50 is not.
        const bool ahead = !fight.someoneFell() && fight.last().attackerHealth >= fight.last().targetHealth + kWinningMargin;
        if (!wins && !ahead) continue;
        pick(battle, from);
        press(battle, target);
        // One strike at a time, because the click changes the board on which the slots and fights
        // were worked out.
        return true;
      }
  }
  return false;
}

// Where a unit belongs: a town when it is hurt; else the nearest site of its half that nobody
// holds, or red's sites once the push has begun, or the red unit nearest in its half; where it
// stands when none of these.
void DefensivePlayer::placeUnit(BattleContext& battle, int slot, std::vector<QPoint>& taken) {
  const BattleState& s = battle.state;
  const UnitRoster& blue = s.blueRoster;
  if (!standsOnBoard(s, Side::Blue, slot) || blue.turnActions[slot] % 10 != 0 || restTurnsOf(blue.rank[slot]) != 0) return;
  const QPoint from = cellOf(blue, slot);
  const int standingOn = kindDigit(s.siteAt(from));
  const bool hurt = blue.health[slot] < kHealBelow;
  if (!hurt && worthHolding(standingOn) && from.y() >= kFirstHomeRow) return;  // a guard stays
  const bool pushing = s.passCount >= kPushFromPass;
  QPoint goal = from;
  int best = 1000;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const QPoint cell(column, row);
      const int kind = kindDigit(s.siteAt(cell));
      // Blue's own units block a goal, the unit itself included, so `goal` stays `from` unless
      // some other cell is wanted.
      if (std::find(taken.begin(), taken.end(), cell) != taken.end() || isBlueUnit(s.unitAt(cell))) continue;
      bool wanted = false;
      // A hurt unit accepts an empty town or headquarters of either side, in any row. For the
      // others sites count from row 7 and red units from row 6, one row further up.
      if (hurt)
        wanted = isTownKind(kind) && cell != from && s.unitAt(cell) == 0;
      else
        wanted = (worthHolding(kind) && row >= kFirstHomeRow) || (pushing && redSite(kind)) ||
                 (isRedUnit(s.unitAt(cell)) && row >= kFirstHomeRow - 1);
      if (wanted && manhattan(from, cell) < best) {
        best = manhattan(from, cell);
        goal = cell;
      }
    }
  // A unit on the arsenal goes on even without a goal, so that it clears the cell.
  if (goal == from && !isArsenal(from.x(), from.y())) return;
  taken.push_back(goal);
  const int grade = gradeOf(blue.rank[slot]);
  // The square only bounds the search, and isWithinMove() decides: a limit of 3 scans two cells
  // each way.
  const int radius = moveDistanceLimit(grade) - 1;
  QPoint step = from;
  // From the arsenal, 1000 lets a first step count as nearer even when the goal is the arsenal
  // itself; elsewhere a step must shorten the way.
  int stepDistance = isArsenal(from.x(), from.y()) ? 1000 : manhattan(from, goal);
  for (int row = from.y() - radius; row <= from.y() + radius; ++row)
    for (int column = from.x() - radius; column <= from.x() + radius; ++column) {
      const QPoint cell(column, row);
      if (!isOnBoard(column, row) || s.unitAt(cell) != 0 || !isWithinMove(from, cell, grade) || isArsenal(column, row)) continue;
      const int kind = kindDigit(s.siteAt(cell));
      if ((kind == kTerrain7 || kind == kTerrain8) && cell != goal) continue;
      // Before the push no unit steps above row 6, unless the goal itself lies there.
      if (!pushing && row < kFirstHomeRow - 1 && cell != goal) continue;
      const int d = manhattan(cell, goal);
      // The distance is compared first, so fights are worked out only for cells that would improve
      // the step.
      if (d < stepDistance && !deadlyAt(battle, slot, cell)) {
        stepDistance = d;
        step = cell;
      }
    }
  // The goal stays in `taken` even when no step is found, so later units look elsewhere.
  if (step == from) return;
  pick(battle, from);
  press(battle, step);
}

void DefensivePlayer::playTurn(BattleContext& battle) {
  BattleState& s = battle.state;
  // The bound ends the loop even if a press should leave a unit's action count unchanged.
  for (int round = 0; round < kBlueSlots; ++round)
    if (!strikeOnce(battle)) break;
  std::vector<int> order = blueUnitsOnBoard(s);
  // Units on the arsenal choose their goals first and free the cell; the others keep their slot
  // order.
  std::stable_partition(order.begin(), order.end(), [&](int slot) { return isArsenal(s.blueRoster.column[slot], s.blueRoster.row[slot]); });
  std::vector<QPoint> taken;
  for (int slot : order) placeUnit(battle, slot, taken);
  for (int round = 0; round < kBlueSlots; ++round)
    if (!strikeOnce(battle)) break;
  letGo(battle);
}

}  // namespace cizhen
