/*
 * Answers the scripted players' shared questions from the battle state alone and changes nothing;
 * the site tests take the kind digit that kindDigit() gives, not a raw site code.
 */
#include "tools/scenario/BoardReading.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BoardGeometry.h"

namespace cizhen {

QPoint cellOf(const UnitRoster& roster, int slot) { return {roster.column[slot], roster.row[slot]}; }

bool standsOnBoard(const BattleState& s, Side side, int slot) {
  const UnitRoster& roster = s.roster(side);
  // A slot without a word counts as not standing, and the board test must come before unitAt()
  // looks up the cell.
  if (!roster.isSlot(slot) || roster.wordIndex[slot] < 0 || !isOnBoard(roster.column[slot], roster.row[slot])) return false;
  const int code = s.unitAt(cellOf(roster, slot));
  // The grid has to name this very unit, side and slot, or the roster's position does not count.
  return isUnitOf(side, code) && slotOf(code) == slot;
}

std::vector<int> blueUnitsOnBoard(const BattleState& s) {
  std::vector<int> slots;
  for (int slot = 0; slot < s.blueRoster.slotLimit && s.blueRoster.isSlot(slot); ++slot)
    if (standsOnBoard(s, Side::Blue, slot)) slots.push_back(slot);
  return slots;
}

int chebyshevDistance(QPoint a, QPoint b) { return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())); }
int manhattan(QPoint a, QPoint b) { return manhattanDistance(a.x(), a.y(), b.x(), b.y()); }

bool isTownKind(int kind) { return kind >= kRedHeadquarters && kind <= kNeutralTown; }
bool isBlueSite(int kind) { return kind == kBlueHeadquarters || kind == kBlueTown; }
bool isSiteBlueTakes(int kind) { return kind == kRedHeadquarters || kind == kRedTown || kind == kNeutralTown; }

}  // namespace cizhen
