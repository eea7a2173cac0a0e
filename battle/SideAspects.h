#pragma once
// What tells the two board controllers apart. The blue and red controllers are one routine;
// this table describes the side that moves.

#include <array>

#include "battle/BattleState.h"

namespace cizhen {

struct SideAspects {
  Side mover;
  Side enemy;
  int recordsInMode;              // the opponentMode in which local clicks are recorded for the peer
  std::array<bool, 10> captures;  // site kinds the mover takes by moving onto them
  // The picture drawn on a cell the mover leaves, by the cell's site kind (Count: nothing).
  std::array<Picture, 10> vacated;
  bool clearsAiOrderOfRemovedRed;  // the blue controller clears the computer's order of a red unit it kills
};

inline constexpr Picture kNone = Picture::Count;

inline constexpr SideAspects kBlueAspects{
    Side::Blue,
    Side::Red,
    1,
    {false, true, true, false, false, true, false, false, false, false},
    {kNone, Picture::Site4, Picture::Site4, Picture::Site3, Picture::Site4, Picture::Site4, kNone, Picture::Site7,
     Picture::Site8, kNone},
    true};

inline constexpr SideAspects kRedAspects{
    Side::Red,
    Side::Blue,
    2,
    {false, false, false, true, true, true, false, false, false, false},
    {kNone, Picture::Site1, Picture::Site2, Picture::Site2, Picture::Site2, Picture::Site2, kNone, Picture::Site7,
     Picture::Site8, kNone},
    false};

inline constexpr const SideAspects& aspectsOf(Side side) { return side == Side::Blue ? kBlueAspects : kRedAspects; }

}  // namespace cizhen
