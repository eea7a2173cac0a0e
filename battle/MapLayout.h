#pragma once
// Laying the map at the first paint of a game: seven fixed sites, then random towns and two
// kinds of terrain on the machines that generate a map. Each site is drawn as it is placed.

#include "battle/BattleContext.h"

namespace cizhen {

void layMap(BattleContext& battle);

}  // namespace cizhen
