#pragma once
// What the player is told when a click or "pass" does nothing because of the game's rules, so
// that a refusal never looks like a program that stopped listening.

#include <QString>

namespace cizhen {

struct BattleState;
struct UnitRoster;

// The turn is the opponent's: before the first mover's first turn has arrived, or after our pass.
QString waitingNotice(const BattleState& s);

// Why the unit in `slot` cannot do all a unit may do in a turn (it rests, has moved or has
// fought); empty when nothing holds it back.
QString unitRestrictionNotice(const UnitRoster& roster, int slot);

}  // namespace cizhen
