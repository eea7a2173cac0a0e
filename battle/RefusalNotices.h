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

// What stands in the way of the new soldier a pass buys at the player's arsenal, in the order
// the rules look: a unit standing on the arsenal (named, so that the player knows which one to
// move off), a roster without room, too little gold for the soldier's price. Empty when
// nothing does.
struct NewUnitChances {
  bool arsenalFree;
  bool rosterFull;
  int price;
  int gold;
  QString occupant = {};  // "蓝 flower": the unit on the arsenal, empty when it has no word
};
QString noNewUnitNotice(const NewUnitChances& chances);

}  // namespace cizhen
