#pragma once
// Laying the map of a game: seven fixed sites, then random towns and two kinds of terrain on
// the machines that generate a map. It happens once a game, just before the game's first paint
// shows it, so the random draws come in the order they always have.

namespace cizhen {

struct BattleState;
class RandomSource;

// Lays the map and marks it laid (`mapReady`).
void layMap(BattleState& state, RandomSource& random);

// Lays the map unless it is laid already; true when it was laid now.
bool layMapOnce(BattleState& state, RandomSource& random);

}  // namespace cizhen
