#pragma once
// What a cell does to a unit that moves onto it, the same for a click and for the computer:
// a town or headquarters heals it to full health, a site its side takes changes hands, and
// forest or mountain make it rest.

#include <QPoint>

#include "battle/BattleState.h"

namespace cizhen {

// The unit in `slot` of `side` has just moved onto `cell`. True when it took a site there.
bool enterCell(BattleState& state, Side side, int slot, QPoint cell);

}  // namespace cizhen
