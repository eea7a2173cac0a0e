#pragma once
// What tells the two board controllers apart. The blue and red controllers are one routine;
// this table describes the side that moves.

#include <array>

#include "battle/BattleState.h"

namespace cizhen {

struct SideAspects {
  Side mover;
  Side enemy;
  std::array<bool, 10> captures;   // site kinds the mover takes by moving onto them
  bool clearsAiOrderOfRemovedRed;  // the blue controller clears the computer's order of a red unit it kills
};

inline constexpr SideAspects kBlueAspects{Side::Blue, Side::Red, {false, true, true, false, false, true, false, false, false, false}, true};

inline constexpr SideAspects kRedAspects{Side::Red, Side::Blue, {false, false, false, true, true, true, false, false, false, false}, false};

inline constexpr const SideAspects& aspectsOf(Side side) { return side == Side::Blue ? kBlueAspects : kRedAspects; }

}  // namespace cizhen
