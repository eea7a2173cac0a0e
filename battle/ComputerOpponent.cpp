#include "battle/ComputerOpponent.h"

#include <cmath>
#include <optional>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/Fight.h"
#include "battle/ImageCodes.h"
#include "battle/MovePainter.h"
#include "battle/MoveStep.h"
#include "battle/Practice.h"
#include "battle/Promotion.h"
#include "platform/RandomSource.h"

namespace cizhen {

namespace {

constexpr QPoint kBlueHeadquartersCell{5, 14};
constexpr int kDestinationAttempts = 8;
// Passes in a row without a blue unit on the board and without a red gain before the computer
// stops waiting: its units wander towards their own rows and may never meet blue's last town.
constexpr int kStalledPassesBeforeSiege = 50;
// A game still going after this many passes is one that no rule ends (a front that never
// moves, blue's last units on red's old sites while red's army idles, towns taken back and
// forth): the computer then goes after blue's sites. The games that end by themselves are
// decided long before, within 60 passes against the random player.
constexpr int kPassesBeforeSiege = 150;

// A site of kind 1 to 5: either headquarters or any town.
bool isTownOrHeadquarters(int site) { return site > 0 && kindDigit(site) < 6; }

// A block cell beyond the board is read as the nearest board cell.
QPoint clampedCell(QPoint centre, int dRow, int dColumn) {
  return {std::clamp(centre.x() + dColumn, 0, kColumns - 1), std::clamp(centre.y() + dRow, 0, kRows - 1)};
}

// Visits the cells of the (2 * radius + 1) square block, row offset outer; stops when `visit`
// returns true and returns that cell.
template <class Visit>
std::optional<QPoint> scanBlock(QPoint centre, int radius, Visit visit) {
  for (int dRow = -radius; dRow <= radius; ++dRow)
    for (int dColumn = -radius; dColumn <= radius; ++dColumn) {
      const QPoint cell = clampedCell(centre, dRow, dColumn);
      if (visit(cell)) return cell;
    }
  return std::nullopt;
}

bool withinReach(QPoint from, QPoint to, int rank) { return isWithinMove(from, to, gradeOf(rank)); }

float blueHealthAt(const BattleState& s, QPoint cell) { return s.blueRoster.health[slotOf(s.unitGrid[cell.y()][cell.x()])]; }

bool isLiving(const UnitRoster& roster, int slot) { return roster.wordIndex[slot] >= 0; }

// The living red slots, counted from 1 in slot order.
int livingRedCount(const BattleState& s) {
  int count = 0;
  for (int slot = 0; slot < s.redRoster.slotLimit; ++slot) count += isLiving(s.redRoster, slot);
  return count;
}

int nthLivingRed(const BattleState& s, int n) {
  for (int slot = 0; slot < s.redRoster.slotLimit; ++slot)
    if (isLiving(s.redRoster, slot) && --n == 0) return slot;
  return -1;
}

// The computer's free promotion: a grade, and a level too while the level is below `levelBelow`.
void promote(BattleState& s, int slot, int levelBelow) {
  if (gradeOf(s.redRoster.rank[slot]) < 3) raiseGrade(s, Side::Red, slot);
  if (levelOf(s.redRoster.rank[slot]) < levelBelow) raiseLevel(s, Side::Red, slot);
}

// Two promotions at random; with several units the last ones in slot order are never drawn.
void promoteTwoUnits(BattleContext& battle) {
  BattleState& s = battle.state;
  const int living = livingRedCount(s);
  if (living == 0) return;
  promote(s, nthLivingRed(s, battle.random.random(living - 1) + 1), 8);
  promote(s, nthLivingRed(s, battle.random.random(std::max(living - 2, 0)) + 1), 9);
}

// The unit being handled and what its rules need to know.
struct RedUnit {
  int slot;
  QPoint cell;
  float health;  // taken when its turn starts
};

// A. The first neighbour the unit may attack. Returns false when the unit died in the fight.
bool attackANeighbour(BattleContext& battle, RedUnit& unit) {
  BattleState& s = battle.state;
  const auto target =
      scanBlock(unit.cell, 1, [&](QPoint cell) { return isBlueUnit(s.unitAt(cell)) && attackRule(unit.health, blueHealthAt(s, cell)); });
  if (!target) return true;
  computerAttack(battle, target->y(), target->x(), unit.cell.y(), unit.cell.x());
  if (!isLiving(s.redRoster, unit.slot)) return false;
  s.redRoster.aiOrder[unit.slot] += 1;  // the attack digit; a tenth attack carries into the march digit
  return true;
}

std::optional<QPoint> guardRule(const BattleState& s, const RedUnit& unit) {
  if (!isTownOrHeadquarters(s.siteAt(unit.cell)) || s.redRoster.aiOrder[unit.slot] >= 10) return std::nullopt;
  const auto otherRed = scanBlock(unit.cell, 1, [&](QPoint cell) { return cell != unit.cell && isRedUnit(s.unitAt(cell)); });
  if (otherRed) return std::nullopt;
  return unit.cell;
}

std::optional<QPoint> takeASite(const BattleState& s, const RedUnit& unit) {
  const int grade = gradeOf(s.redRoster.rank[unit.slot]);
  const QPoint diagonals[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  const QPoint straights[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  auto fits = [&](QPoint step) {
    const QPoint cell = unit.cell + step;
    return isOnBoard(cell.x(), cell.y()) && isTownOrHeadquarters(s.siteAt(cell)) && s.unitGrid[cell.y()][cell.x()] == 0;
  };
  if (grade >= 2)
    for (QPoint step : diagonals)
      if (fits(step)) return unit.cell + step;
  for (QPoint step : straights)
    if (fits(step)) return unit.cell + step;
  return std::nullopt;
}

std::optional<QPoint> closeIn(const BattleState& s, const RedUnit& unit, std::optional<QPoint> weakTarget) {
  if (!weakTarget) return std::nullopt;
  const int rank = s.redRoster.rank[unit.slot];
  return scanBlock(*weakTarget, 1, [&](QPoint cell) { return s.unitGrid[cell.y()][cell.x()] == 0 && withinReach(unit.cell, cell, rank); });
}

// The empty cell within the unit's reach, in its 5 × 5 block, that comes nearest to `target`,
// nearer than `toBeat`; the first of equals in block order.
std::optional<QPoint> stepTowards(const BattleState& s, const RedUnit& unit, QPoint target, int toBeat) {
  const int rank = s.redRoster.rank[unit.slot];
  int best = toBeat;
  std::optional<QPoint> nearest;
  scanBlock(unit.cell, 2, [&](QPoint cell) {
    if (s.unitAt(cell) != 0 || !withinReach(unit.cell, cell, rank)) return false;
    const int distance = manhattanDistance(cell.x(), cell.y(), target.x(), target.y());
    if (distance < best) {
      best = distance;
      nearest = cell;
    }
    return false;
  });
  return nearest;
}

std::optional<QPoint> march(BattleState& s, const RedUnit& unit) {
  if (s.redRoster.aiOrder[unit.slot] < 20) return std::nullopt;
  std::optional<QPoint> firstBlue;
  for (int row = 0; row < kRows && !firstBlue; ++row)
    for (int column = 0; column < kColumns && !firstBlue; ++column)
      if (isBlueUnit(s.unitGrid[row][column])) firstBlue = QPoint(column, row);
  ComputerMemory& memory = s.computer;
  if (firstBlue) {
    memory.target = *firstBlue;
    if (memory.recallCounter == 1) memory.remembered = *firstBlue;
  }
  if (memory.mood < 3) memory.target = kBlueHeadquartersCell;
  if (memory.mood >= 3 && memory.mood <= 5 && memory.recallCounter > 1) {
    memory.target = memory.remembered;
    memory.recallCounter = 0;
  }
  if (!firstBlue) return std::nullopt;
  return stepTowards(s, unit, memory.target, 900);
}

// One random step; a step off the board is turned back onto it.
std::optional<QPoint> wander(BattleContext& battle, const RedUnit& unit) {
  BattleState& s = battle.state;
  const int g = battle.random.random(12);
  int row = unit.cell.y(), column = unit.cell.x();
  if (g == 0) --row;
  if (g >= 5) {
    if (unit.health > 30.0f)
      ++row;
    else if (unit.health <= 20.0f)
      --row;
  }
  if (g == 2 || g == 4) --column;
  if (g == 1 || g == 3) ++column;
  if (row < 0) row = 0;
  if (row > 14) row = 13;
  if (column > 10) column = 9;
  if (column < 0) column = 1;
  if (s.unitGrid[row][column] != 0) return std::nullopt;
  int& order = s.redRoster.aiOrder[unit.slot];
  if (order >= 10 && row == 14) order %= 10;  // the march ends at the last row
  return QPoint(column, row);
}

int redSiteCount(const BattleState& s) {
  int count = 0;
  for (const auto& row : s.siteGrid)
    for (int site : row) count += kindDigit(site) == kRedHeadquarters || kindDigit(site) == kRedTown;
  return count;
}

bool blueHasAUnit(const BattleState& s) {
  for (const auto& row : s.unitGrid)
    for (int unit : row)
      if (isBlueUnit(unit)) return true;
  return false;
}

// The nearest cell to `from` that `wanted` accepts, if any.
template <class Wanted>
std::optional<QPoint> nearestCell(QPoint from, Wanted wanted) {
  std::optional<QPoint> nearest;
  int best = 1000;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int distance = manhattanDistance(from.x(), from.y(), column, row);
      if (distance < best && wanted(QPoint(column, row))) {
        best = distance;
        nearest = QPoint(column, row);
      }
    }
  return nearest;
}

// The cell a besieging unit makes for: the nearest blue headquarters or town; once blue has
// none, the nearest blue unit, which may otherwise hide in a corner for ever; with neither,
// blue's arsenal, where standing keeps blue from raising the unit that would keep it alive.
QPoint siegeTarget(const BattleState& s, QPoint from) {
  const auto site = nearestCell(from, [&](QPoint cell) {
    const int kind = kindDigit(s.siteAt(cell));
    return kind == kBlueHeadquarters || kind == kBlueTown;
  });
  if (site) return *site;
  return nearestCell(from, [&](QPoint cell) { return isBlueUnit(s.unitAt(cell)); }).value_or(kBlueArsenal);
}

// After a stalemate: the empty cell within reach that comes nearest to the siege target, when
// it comes nearer than the unit stands.
std::optional<QPoint> besiege(const BattleState& s, const RedUnit& unit) {
  if (!s.computer.besieging) return std::nullopt;
  const QPoint target = siegeTarget(s, unit.cell);
  return stepTowards(s, unit, target, manhattanDistance(unit.cell.x(), unit.cell.y(), target.x(), target.y()));
}

// Counts the passes that change nothing for either side; the siege, once begun, lasts.
void watchForStalemate(BattleState& s, int redSitesBefore) {
  ComputerMemory& memory = s.computer;
  const bool stalled = !blueHasAUnit(s) && redSiteCount(s) <= redSitesBefore;
  memory.stalledPasses = stalled ? memory.stalledPasses + 1 : 0;
  if (memory.stalledPasses >= kStalledPassesBeforeSiege || s.passCount >= kPassesBeforeSiege) memory.besieging = true;
}

// C. Where the unit goes: the first rule that gives a cell, in up to 8 attempts.
QPoint chooseDestination(BattleContext& battle, const RedUnit& unit, std::optional<QPoint> weakTarget) {
  BattleState& s = battle.state;
  for (int attempt = 0; attempt < kDestinationAttempts; ++attempt) {
    std::optional<QPoint> destination = guardRule(s, unit);
    if (!destination) destination = takeASite(s, unit);
    if (!destination) destination = closeIn(s, unit, weakTarget);
    if (!destination) destination = besiege(s, unit);
    if (!destination) destination = march(s, unit);
    if (!destination) destination = wander(battle, unit);
    if (destination) return *destination;
  }
  return unit.cell;
}

// D. The move, with the site's effect.
void moveUnit(BattleContext& battle, const RedUnit& unit, QPoint destination) {
  BattleState& s = battle.state;
  const UnitRoster& red = s.redRoster;
  if (imageCode(s.unitAt(destination)) != kNoImage || restTurnsOf(red.rank[unit.slot]) != kNoImage || !(red.health[unit.slot] > 0.0f))
    return;
  const MoveStep step =
      takeMoveStep(s, Side::Red, unit.slot, unit.cell, destination, {cellX(unit.cell.x()), cellY(unit.cell.y())}, TurnAction::NotCounted);
  paintMoveStep(battle, battle.sound, step, kComputerMoveLook);
}

// The red units that take part: living slots whose recorded cell holds a unit.
template <class Act>
void forEachActiveRedUnit(BattleState& s, Act act) {
  for (int slot = 0; slot < s.redRoster.slotLimit; ++slot) {
    const QPoint cell(s.redRoster.column[slot], s.redRoster.row[slot]);
    if (isLiving(s.redRoster, slot) && isOnBoard(cell.x(), cell.y()) && s.unitAt(cell) > 0) act(slot, cell);
  }
}

void actWithUnit(BattleContext& battle, int slot, QPoint cell) {
  BattleState& s = battle.state;
  if (s.passCount == 0) return;  // on the first pass the computer only promotes
  RedUnit unit{slot, cell, s.redRoster.health[slot]};
  if (!attackANeighbour(battle, unit)) return;
  const auto weakTarget =
      scanBlock(unit.cell, 2, [&](QPoint c) { return isBlueUnit(s.unitAt(c)) && std::trunc(blueHealthAt(s, c)) + 10.0f <= unit.health; });
  moveUnit(battle, unit, chooseDestination(battle, unit, weakTarget));
}

// A unit that made no attack of its own may strike once per row of its block.
void followUpAttacks(BattleContext& battle, int slot, QPoint cell) {
  BattleState& s = battle.state;
  for (int dRow = -1; dRow <= 1; ++dRow) {
    for (int dColumn = -1; dColumn <= 1; ++dColumn) {
      const QPoint target = clampedCell(cell, dRow, dColumn);
      if (!isBlueUnit(s.unitAt(target)) || !attackRule(s.redRoster.health[slot], blueHealthAt(s, target))) continue;
      if (s.redRoster.aiOrder[slot] % 10 == 0) computerAttack(battle, target.y(), target.x(), cell.y(), cell.x());
      break;
    }
    if (!isLiving(s.redRoster, slot)) return;
  }
}

}  // namespace

bool attackRule(float red, float blue) { return std::trunc(blue) <= red || red > 30.0f; }

void computerAttack(BattleContext& battle, int targetRow, int targetColumn, int attackerRow, int attackerColumn) {
  BattleState& s = battle.state;
  s.selection.cell = {attackerColumn, attackerRow};
  const QPoint attackerCell(attackerColumn, attackerRow), targetCell(targetColumn, targetRow);
  // The fight frees the slot of a unit that dies and empties its cell.
  fight(battle, {Side::Red, slotOf(s.unitAt(attackerCell)), attackerCell}, {Side::Blue, slotOf(s.unitAt(targetCell)), targetCell}, true);
}

void playComputerTurn(BattleContext& battle) {
  BattleState& s = battle.state;
  const int redSitesBefore = redSiteCount(s);
  if (computerPromotesThisPass(s)) promoteTwoUnits(battle);
  forEachActiveRedUnit(s, [&](int slot, QPoint cell) { actWithUnit(battle, slot, cell); });
  if (s.passCount > 0) forEachActiveRedUnit(s, [&](int slot, QPoint cell) { followUpAttacks(battle, slot, cell); });
  watchForStalemate(s, redSitesBefore);
}

void giveMarchOrders(BattleContext& battle) {
  UnitRoster& red = battle.state.redRoster;
  int ordered = 0;
  for (int slot = 0; slot < red.slotLimit && ordered < 20; ++slot) {
    if (red.wordIndex[slot] <= 0) continue;
    red.aiOrder[slot] = red.aiOrder[slot] % 10 + 20;
    ++ordered;
  }
}

}  // namespace cizhen
