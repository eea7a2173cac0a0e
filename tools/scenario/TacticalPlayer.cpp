#include "tools/scenario/TacticalPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "battle/BoardGeometry.h"
#include "battle/ComputerOpponent.h"
#include "battle/Fight.h"
#include "battle/PointerInput.h"
#include "battle/WordTable.h"
#include "tools/scenario/BoardReading.h"

namespace cizhen {

namespace {

// How much an outcome weighs: a kill against health swapped in a fight, a town against steps.
constexpr double kKillValue = 100.0;
constexpr double kTownValue = 50.0;
constexpr double kStepValue = 3.0;
// Losing a unit costs more than any one fight or town gains: blue can raise only a few.
constexpr double kLostUnitValue = 300.0;
// A fight that kills nobody is worth making only when blue keeps clearly more health.
constexpr float kClearLead = 15.0f;
// Below this a unit looks for a town to enter.
constexpr float kHurt = 55.0f;
constexpr double kGuard = 15.0;  // a unit on an own site keeps red from taking it
constexpr double kDanger = 0.7;  // per point of health red's turn would take

constexpr double kNever = -std::numeric_limits<double>::infinity();

bool mayAttack(const UnitRoster& roster, int slot) { return roster.turnActions[slot] < 10; }
bool mayMove(const UnitRoster& roster, int slot) {
  return roster.turnActions[slot] % 10 == 0 && restTurnsOf(roster.rank[slot]) == 0 && roster.health[slot] > 0.0f;
}

// The empty cells a unit standing at `from` may move to.
std::vector<QPoint> reachableCells(const BattleState& s, QPoint from, int grade) {
  std::vector<QPoint> cells;
  const int radius = moveDistanceLimit(grade) - 1;
  for (int row = from.y() - radius; row <= from.y() + radius; ++row)
    for (int column = from.x() - radius; column <= from.x() + radius; ++column) {
      const QPoint cell(column, row);
      if (cell != from && isOnBoard(column, row) && s.unitAt(cell) == 0 && isWithinMove(from, cell, grade)) cells.push_back(cell);
    }
  return cells;
}

std::vector<QPoint> redNeighbours(const BattleState& s, QPoint cell) {
  std::vector<QPoint> cells;
  for (int row = cell.y() - 1; row <= cell.y() + 1; ++row)
    for (int column = cell.x() - 1; column <= cell.x() + 1; ++column)
      if (isOnBoard(column, row) && QPoint(column, row) != cell && isRedUnit(s.unitGrid[row][column])) cells.push_back({column, row});
  return cells;
}

// A red unit at `red` can step next to `cell` this turn.
bool reachesNextTo(const BattleState& s, QPoint red, int rank, QPoint cell) {
  if (restTurnsOf(rank) != 0) return false;
  for (int row = cell.y() - 1; row <= cell.y() + 1; ++row)
    for (int column = cell.x() - 1; column <= cell.x() + 1; ++column) {
      const QPoint next(column, row);
      if (next != cell && isOnBoard(column, row) && s.unitAt(next) == 0 && isWithinMove(red, next, gradeOf(rank))) return true;
    }
  return false;
}

// Steps to the nearest thing worth going for: a red unit to fight or a town to take; 0 when
// nothing is left, as after taking red's last town, so that the step that took it counts in full.
int stepsToObjective(const BattleState& s, QPoint from) {
  constexpr int kNothingLeft = kRows + kColumns;
  int best = kNothingLeft;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const QPoint cell(column, row);
      if (isRedUnit(s.unitAt(cell)))
        best = std::min(best, chebyshevDistance(from, cell) - 1);
      else if (isSiteBlueTakes(kindDigit(s.siteAt(cell))) && s.unitAt(cell) == 0)
        best = std::min(best, manhattanDistance(from.x(), from.y(), column, row));
    }
  return best == kNothingLeft ? 0 : std::max(best, 0);
}

// Steps to the nearest empty town of any kind other than `from`: where a hurt unit heals.
int stepsToHealing(const BattleState& s, QPoint from) {
  int best = kRows + kColumns;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (QPoint(column, row) != from && isTownKind(kindDigit(s.siteGrid[row][column])) && s.unitGrid[row][column] == 0)
        best = std::min(best, manhattanDistance(from.x(), from.y(), column, row));
  return best;
}

}  // namespace

FightForecast forecastFight(const WordTable& words, int attackerSlot, float attackerHealth, int attackerRank, int targetSlot,
                            float targetHealth, int targetRank) {
  // As the fight does: the shares come from the word table at the units' slot numbers.
  const float share = lengthShare(words.wordLength[targetSlot], words.wordLength[attackerSlot]);
  FightForecast forecast{attackerHealth, targetHealth};
  for (int exchange = 0; exchange < 6; ++exchange) {
    forecast.targetHealth = targetHealthAfterStrike(forecast.targetHealth, share, gradeOf(attackerRank), levelOf(attackerRank));
    forecast.attackerHealth = attackerHealthAfterStrike(forecast.attackerHealth, share, gradeOf(targetRank), levelOf(targetRank));
    if (!(forecast.targetHealth > 0.0f) || !(forecast.attackerHealth > 0.0f)) break;
  }
  return forecast;
}

float healthAfterRedTurn(const BattleState& s, const WordTable& words, int slot) {
  const UnitRoster& blue = s.blueRoster;
  const UnitRoster& red = s.redRoster;
  if (!standsOnBoard(s, Side::Blue, slot)) return 0.0f;
  const QPoint cell = cellOf(blue, slot);
  float health = blue.health[slot];
  for (int r = 0; r < red.slotLimit && red.isSlot(r); ++r) {
    if (!standsOnBoard(s, Side::Red, r)) continue;
    const QPoint at = cellOf(red, r);
    const int distance = chebyshevDistance(at, cell);
    bool attacks = false;
    if (distance == 1) {
      attacks = attackRule(red.health[r], health);
    } else if (distance == 2) {
      // The computer closes in on a unit it finds weak, then strikes if it has not struck before.
      attacks = std::trunc(health) + 10.0f <= red.health[r] && red.aiOrder[r] % 10 == 0 && reachesNextTo(s, at, red.rank[r], cell);
    }
    if (!attacks) continue;
    health = forecastFight(words, r, red.health[r], red.rank[r], slot, health, blue.rank[slot]).targetHealth;
    if (!(health > 0.0f)) return 0.0f;
  }
  return health;
}

void TacticalPlayer::click(BattleContext& battle, QPoint cell) { pressCell(battle, cell, Side::Blue); }

void TacticalPlayer::deselect(BattleContext& battle) {
  const BattleState& s = battle.state;
  if (s.selection.unitSelected) click(battle, s.selection.cell);
}

BattleState TacticalPlayer::played(BattleContext& battle, std::initializer_list<QPoint> clicks) {
  BattleState copy = battle.state;
  BattleContext trial{copy, canvas_, battle.pictures, sound_, pause_, noDraws_, battle.words, hooks_};
  deselect(trial);
  for (QPoint cell : clicks) click(trial, cell);
  return copy;
}

void TacticalPlayer::carryOut(BattleContext& battle, const Plan& plan) {
  deselect(battle);
  click(battle, plan.from);
  if (plan.moveTo) click(battle, *plan.moveTo);
  if (plan.target) click(battle, *plan.target);
}

std::optional<TacticalPlayer::Plan> TacticalPlayer::evaluateAttack(BattleContext& battle, int slot, QPoint from,
                                                                   std::optional<QPoint> moveTo, QPoint target) {
  const BattleState& s = battle.state;
  const BattleState after = moveTo ? played(battle, {from, *moveTo, target}) : played(battle, {from, target});
  const UnitRoster& blueAfter = after.blueRoster;
  const int targetSlot = slotOf(s.unitAt(target));
  const UnitRoster& red = s.redRoster;
  if (blueAfter.turnActions[slot] < 10) return std::nullopt;         // the rules refused the attack
  if (!standsOnBoard(after, Side::Blue, slot)) return std::nullopt;  // blue's unit would fall
  const float healthBefore = s.blueRoster.health[slot];
  const float healthAfter = blueAfter.health[slot];
  const bool kills = !isRedUnit(after.unitAt(target));
  double score;
  if (kills) {
    score = kKillValue + 8.0 * gradeOf(red.rank[targetSlot]) + 4.0 * levelOf(red.rank[targetSlot]) - 0.3 * (healthBefore - healthAfter);
  } else {
    const float targetAfter = after.redRoster.health[targetSlot];
    if (!(healthAfter > targetAfter + kClearLead)) return std::nullopt;
    score = (red.health[targetSlot] - targetAfter) - (healthBefore - healthAfter);
  }
  const QPoint standing = moveTo ? *moveTo : from;
  if (moveTo && isSiteBlueTakes(kindDigit(s.siteAt(*moveTo)))) score += kTownValue;
  if (moveTo && isBlueSite(kindDigit(s.siteAt(from)))) score -= 10.0;  // leaves a site unguarded
  if (isArsenal(standing.x(), standing.y())) score -= 30.0;
  const float survives = healthAfterRedTurn(after, battle.words, slot);
  if (!(survives > 0.0f))
    score -= kLostUnitValue * 0.6 + 0.3 * healthAfter;
  else
    score -= 0.3 * (healthAfter - survives);
  if (!(score > 0.0)) return std::nullopt;
  return Plan{slot, from, moveTo, target, score};
}

std::optional<TacticalPlayer::Plan> TacticalPlayer::bestAttack(BattleContext& battle) {
  const BattleState& s = battle.state;
  std::optional<Plan> best;
  auto consider = [&](std::optional<Plan> plan) {
    if (plan && (!best || plan->score > best->score)) best = plan;
  };
  for (int slot : blueUnitsOnBoard(s)) {
    const UnitRoster& blue = s.blueRoster;
    if (!mayAttack(blue, slot)) continue;
    const QPoint from = cellOf(blue, slot);
    for (QPoint target : redNeighbours(s, from)) consider(evaluateAttack(battle, slot, from, std::nullopt, target));
    if (!mayMove(blue, slot)) continue;
    for (QPoint to : reachableCells(s, from, gradeOf(blue.rank[slot])))
      for (QPoint target : redNeighbours(s, to)) consider(evaluateAttack(battle, slot, from, to, target));
  }
  return best;
}

double TacticalPlayer::destinationScore(BattleContext& battle, int slot, QPoint from, QPoint to) {
  const BattleState& s = battle.state;
  const bool stays = to == from;
  const BattleState after = stays ? s : played(battle, {from, to});
  if (!stays && !standsOnBoard(after, Side::Blue, slot)) return kNever;
  if (!stays && cellOf(after.blueRoster, slot) != to) return kNever;  // the rules refused the move
  const float health = s.blueRoster.health[slot];
  const float healthThere = after.blueRoster.health[slot];
  const int kind = kindDigit(s.siteAt(to));
  double score = 0.0;
  if (isArsenal(to.x(), to.y())) score -= 1000.0;  // new units appear there
  score += 0.8 * (healthThere - health);           // entering a town heals
  if (!stays && isSiteBlueTakes(kind)) score += kTownValue;
  if (!stays && (kind == kTerrain7 || kind == kTerrain8)) score -= 25.0;  // the unit would rest there
  if (stays && isBlueSite(kind)) score += kGuard;
  const float survives = healthAfterRedTurn(after, battle.words, slot);
  if (!(survives > 0.0f))
    score -= kLostUnitValue + 0.5 * healthThere;
  else
    score -= kDanger * (healthThere - survives);
  if (healthThere < kHurt)
    score -= 4.0 * stepsToHealing(after, to);
  else
    score -= kStepValue * stepsToObjective(after, to);
  return score;
}

void TacticalPlayer::moveUnit(BattleContext& battle, int slot) {
  const BattleState& s = battle.state;
  const UnitRoster& blue = s.blueRoster;
  if (!standsOnBoard(s, Side::Blue, slot) || !mayMove(blue, slot)) return;
  const QPoint from = cellOf(blue, slot);
  QPoint best = from;
  double bestScore = destinationScore(battle, slot, from, from);
  for (QPoint to : reachableCells(s, from, gradeOf(blue.rank[slot]))) {
    const double score = destinationScore(battle, slot, from, to);
    if (score > bestScore) {
      bestScore = score;
      best = to;
    }
  }
  if (best != from) carryOut(battle, Plan{slot, from, best, std::nullopt, bestScore});
}

void TacticalPlayer::playTurn(BattleContext& battle) {
  BattleState& s = battle.state;
  // The fights first, the best one each time, as each changes what the next one is worth.
  auto attackWhileWorthIt = [&] {
    for (int round = 0; round < 2 * kBlueSlots; ++round) {
      const std::optional<Plan> plan = bestAttack(battle);
      if (!plan) break;
      carryOut(battle, *plan);
    }
  };
  attackWhileWorthIt();
  // Then the moves: the unit on the arsenal first, so that the next one can be raised.
  std::vector<int> order = blueUnitsOnBoard(s);
  std::stable_partition(order.begin(), order.end(), [&](int slot) { return isArsenal(s.blueRoster.column[slot], s.blueRoster.row[slot]); });
  for (int slot : order) moveUnit(battle, slot);
  attackWhileWorthIt();  // from where the moves brought them
  deselect(battle);
}

}  // namespace cizhen
