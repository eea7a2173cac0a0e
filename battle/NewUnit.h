#pragma once
// A new unit appears at its side's arsenal: grade 0, level 0, no rest, full health, carrying
// the word it was bought with. The turn end raises the local side's units this way and the
// other machine's reports of its own are placed the same way.

#include "battle/BattleState.h"

namespace cizhen {

void placeNewUnit(BattleState& state, Side side, int slot, int wordIndex);

// A slot below the roster's limit that holds no unit: where a new unit may go.
bool isFreeSlot(const UnitRoster& roster, int slot);

// No unit stands on the side's arsenal: a new unit may appear there.
bool arsenalIsFree(const BattleState& state, Side side);

}  // namespace cizhen
