#include "tools/scenario/GreedyPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BoardGeometry.h"
#include "battle/Fight.h"
#include "battle/PointerInput.h"
#include "tools/scenario/BoardReading.h"

namespace cizhen {

namespace {

// Below this a unit makes for a town to heal in.
constexpr float kBadlyHurt = 50.0f;
// A fight that kills nobody is taken only with this much health more than the enemy keeps,
// and with at least kHealthToFightOn left.
constexpr float kClearAhead = 20.0f;
constexpr float kHealthToFightOn = 40.0f;
// How much a goal is nearer when it is red's headquarters, farther when another unit makes for it.
constexpr int kHeadquartersPull = 4;
constexpr int kClaimedPush = 8;

std::vector<QPoint> redNextTo(const BattleState& s, QPoint cell) {
  std::vector<QPoint> cells;
  for (int row = cell.y() - 1; row <= cell.y() + 1; ++row)
    for (int column = cell.x() - 1; column <= cell.x() + 1; ++column)
      if (isOnBoard(column, row) && QPoint(column, row) != cell && isRedUnit(s.unitGrid[row][column])) cells.push_back({column, row});
  return cells;
}

// The red units next to `cell`, which may strike a unit there in red's next turn; `spared` is
// left out (a unit about to fall).
std::vector<QPoint> redWithinReach(const BattleState& s, QPoint cell, QPoint spared) {
  std::vector<QPoint> cells = redNextTo(s, cell);
  cells.erase(std::remove(cells.begin(), cells.end(), spared), cells.end());
  return cells;
}

// The health the unit in `slot` keeps, starting from `health`, when every red unit within
// reach of `cell` strikes it once, each fight worked out by the real fight routine; 0 when it
// would fall.
float healthAfterStrikes(const BattleContext& battle, int slot, QPoint cell, float health, QPoint spared = {-1, -1}) {
  BattleState trial = battle.state;
  for (QPoint red : redWithinReach(trial, cell, spared)) {
    trial.blueRoster.health[slot] = health;
    const FightResult fight = computeFight(trial, battle.words, {Side::Red, slotOf(trial.unitAt(red)), red}, {Side::Blue, slot, cell});
    if (fight.targetFell) return 0.0f;
    health = fight.last().targetHealth;
  }
  return health;
}

}  // namespace

void GreedyPlayer::select(BattleContext& battle, QPoint cell) {
  const BattleState& s = battle.state;
  if (s.selection.unitSelected && s.selection.cell == cell) return;
  deselect(battle);
  pressCell(battle, cell, Side::Blue);
}

void GreedyPlayer::deselect(BattleContext& battle) {
  const BattleState& s = battle.state;
  if (s.selection.unitSelected) pressCell(battle, s.selection.cell, Side::Blue);
}

// The best fight any unit can make from where it stands; false when none is worth it.
bool GreedyPlayer::attackOnce(BattleContext& battle) {
  const BattleState& s = battle.state;
  const UnitRoster& blue = s.blueRoster;
  double bestValue = 0.0;
  QPoint bestFrom, bestTarget;
  for (int slot : blueUnitsOnBoard(s)) {
    if (blue.turnActions[slot] >= 10) continue;  // fought already
    const QPoint from = cellOf(blue, slot);
    for (QPoint target : redNextTo(s, from)) {
      const int redSlot = slotOf(s.unitAt(target));
      const FightResult fight = computeFight(s, battle.words, {Side::Blue, slot, from}, {Side::Red, redSlot, target});
      if (fight.attackerFell) continue;
      const float mine = fight.last().attackerHealth, theirs = fight.last().targetHealth;
      // Not a fight that leaves the unit to fall in red's turn.
      if (!(healthAfterStrikes(battle, slot, from, mine, fight.targetFell ? target : QPoint(-1, -1)) > 0.0f)) continue;
      double value = 0.0;
      if (fight.targetFell)
        value = 100.0 + 10.0 * gradeOf(s.redRoster.rank[redSlot]) + 0.2 * mine;
      else if (mine - theirs >= kClearAhead && mine >= kHealthToFightOn)
        value = (s.redRoster.health[redSlot] - theirs) - (blue.health[slot] - mine);
      if (value > bestValue) {
        bestValue = value;
        bestFrom = from;
        bestTarget = target;
      }
    }
  }
  if (bestValue <= 0.0) return false;
  select(battle, bestFrom);
  pressCell(battle, bestTarget, Side::Blue);
  return true;
}

void GreedyPlayer::attackWhileWorthIt(BattleContext& battle) {
  // Each unit fights at most once a turn, so the rounds are bounded by the units.
  for (int round = 0; round < kBlueSlots; ++round)
    if (!attackOnce(battle)) return;
}

// Where the unit makes for: a town to heal in when badly hurt, else the site to take that is
// nearest (red's headquarters pulls, a site another unit makes for pushes), else the nearest
// red unit. Nothing when nothing is left.
std::optional<QPoint> GreedyPlayer::goalOf(const BattleState& s, int slot, const std::vector<QPoint>& claimed) const {
  const QPoint from = cellOf(s.blueRoster, slot);
  const bool hurt = s.blueRoster.health[slot] < kBadlyHurt;
  std::optional<QPoint> best;
  int bestCost = 1 << 20;
  auto consider = [&](QPoint cell, int cost) {
    if (cost < bestCost) {
      bestCost = cost;
      best = cell;
    }
  };
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const QPoint cell(column, row);
      const int kind = kindDigit(s.siteAt(cell));
      if (hurt) {
        if (isTownKind(kind) && cell != from && s.unitAt(cell) == 0) consider(cell, manhattan(from, cell));
        continue;
      }
      if (!isSiteBlueTakes(kind) || isUnitOf(Side::Blue, s.unitAt(cell))) continue;
      const bool otherMakesForIt = std::find(claimed.begin(), claimed.end(), cell) != claimed.end();
      consider(cell, manhattan(from, cell) - (kind == kRedHeadquarters ? kHeadquartersPull : 0) + (otherMakesForIt ? kClaimedPush : 0));
    }
  if (best) return best;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (isRedUnit(s.unitGrid[row][column])) consider({column, row}, chebyshevDistance(from, {column, row}));
  return best;
}

// The lower the better: nearer the goal, out of the way of the arsenal and the resting
// terrains, and out of reach of red strikes that would hurt or kill.
double GreedyPlayer::stepCost(BattleContext& battle, int slot, QPoint cell, QPoint goal) const {
  const BattleState& s = battle.state;
  const int kind = kindDigit(s.siteAt(cell));
  const bool stays = cell == cellOf(s.blueRoster, slot);
  double cost = 3.0 * manhattan(cell, goal);
  if (isArsenal(cell.x(), cell.y())) cost += 40.0;
  if (!stays && (kind == kTerrain7 || kind == kTerrain8) && cell != goal) cost += 15.0;
  if (!stays && isSiteBlueTakes(kind)) cost -= 30.0;
  if (!stays && isTownKind(kind) && s.blueRoster.health[slot] < kBadlyHurt) cost -= 30.0;  // entering heals
  // Entering a town heals before red strikes.
  const float health = !stays && isTownKind(kind) ? 100.0f : s.blueRoster.health[slot];
  const float kept = healthAfterStrikes(battle, slot, cell, health);
  cost += kept > 0.0f ? 0.5 * (health - kept) : 500.0;
  return cost;
}

void GreedyPlayer::moveUnit(BattleContext& battle, int slot, std::vector<QPoint>& claimed) {
  const BattleState& s = battle.state;
  const UnitRoster& blue = s.blueRoster;
  if (!standsOnBoard(s, Side::Blue, slot) || blue.turnActions[slot] % 10 != 0 || restTurnsOf(blue.rank[slot]) != 0) return;
  const QPoint from = cellOf(blue, slot);
  // A unit on an own site with red two cells away or nearer holds it.
  if (isBlueSite(kindDigit(s.siteAt(from))) && blue.health[slot] >= kBadlyHurt) {
    for (int row = from.y() - 2; row <= from.y() + 2; ++row)
      for (int column = from.x() - 2; column <= from.x() + 2; ++column)
        if (isOnBoard(column, row) && isRedUnit(s.unitGrid[row][column])) return;
  }
  const std::optional<QPoint> goal = goalOf(s, slot, claimed);
  if (!goal) return;
  claimed.push_back(*goal);
  QPoint best = from;
  double bestCost = stepCost(battle, slot, from, *goal);
  const int grade = gradeOf(blue.rank[slot]);
  const int radius = moveDistanceLimit(grade) - 1;
  for (int row = from.y() - radius; row <= from.y() + radius; ++row)
    for (int column = from.x() - radius; column <= from.x() + radius; ++column) {
      const QPoint cell(column, row);
      if (!isOnBoard(column, row) || s.unitAt(cell) != 0 || !isWithinMove(from, cell, grade)) continue;
      const double cost = stepCost(battle, slot, cell, *goal);
      if (cost < bestCost) {
        bestCost = cost;
        best = cell;
      }
    }
  if (best == from) return;
  select(battle, from);
  pressCell(battle, best, Side::Blue);
}

void GreedyPlayer::playTurn(BattleContext& battle) {
  BattleState& s = battle.state;
  attackWhileWorthIt(battle);
  std::vector<int> order = blueUnitsOnBoard(s);
  // The unit on the arsenal first, so that a new one can be raised.
  std::stable_partition(order.begin(), order.end(), [&](int slot) { return isArsenal(s.blueRoster.column[slot], s.blueRoster.row[slot]); });
  std::vector<QPoint> claimed;
  for (int slot : order) moveUnit(battle, slot, claimed);
  attackWhileWorthIt(battle);  // from where the moves brought them
  deselect(battle);
}

}  // namespace cizhen
