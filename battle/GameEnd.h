#pragma once
// The end of a game: a side whose presence is 0 (no site and no unit in sight) has lost.
// Presence is counted from the grids, with what concealment hides left out: a grade-3 unit
// that the other machine cannot see does not keep its side alive there.

namespace cizhen {

struct BattleState;

struct Presence {
  int red = 0;   // red headquarters and towns, and red units in sight
  int blue = 0;  // the same for blue
};

Presence countPresence(const BattleState& state);

// Records in the state's result which sides are gone at this pass.
void judgeEndOfGame(BattleState& state, const Presence& presence);

}  // namespace cizhen
