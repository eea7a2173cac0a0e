/*
 * Puts a new unit on its side's arsenal and tells whether a slot or the arsenal is free;
 * placeNewUnit itself checks neither.
 */
#include "battle/NewUnit.h"

#include <algorithm>

#include "battle/BoardGeometry.h"

namespace cizhen {

void placeNewUnit(BattleState& s, Side side, int slot, int wordIndex) {
  UnitRoster& roster = s.roster(side);
  const QPoint arsenal = arsenalOf(side);
  roster.wordIndex[slot] = wordIndex;
  roster.column[slot] = arsenal.x();
  roster.row[slot] = arsenal.y();
  roster.health[slot] = 100.0f;
  roster.rank[slot] = 0;
  // The slot's other fields (its march order) keep their values.
  s.unitAt(arsenal) = unitCode(side, 0, slot);
}

bool isFreeSlot(const UnitRoster& roster, int slot) {
  // A negative word index marks an empty slot; the bounds are tested first so that the lookup
  // stays inside the roster.
  return slot >= 0 && slot < std::min(roster.slotLimit, roster.capacity) && roster.wordIndex[slot] < 0;
}

bool arsenalIsFree(const BattleState& s, Side side) { return imageCode(s.unitAt(arsenalOf(side))) == 0; }

}  // namespace cizhen
