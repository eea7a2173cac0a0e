#pragma once
// Promotions: a unit rises a grade, and its code on the board shows the new grade, or past
// grade 3 it rises a level. Three things promote: a right answer in the quiz, the other
// machine's report of one, and the computer's two free promotions a pass. They judge
// differently when a unit may rise, and all rise through the two steps here.

#include "battle/BattleState.h"

namespace cizhen {

// One grade up (callers keep it to units below grade 3); the unit's board code follows.
void raiseGrade(BattleState& state, Side side, int slot);
// One level up: the tens digit of the rank.
void raiseLevel(BattleState& state, Side side, int slot);

// A right answer on the unit's word: a grade up to 3, then a level up to 9. A grade-3 unit
// with rest turns gains nothing. True when the unit rose.
bool promoteForRightAnswer(BattleState& state, Side side, int slot);

// The other machine says its quiz promoted the unit. Its copy of the unit's rest turns is its
// own count, so the step is taken as reported, without judging again.
void promoteAsReported(BattleState& state, Side side, int slot);

// Whether the quiz could have promoted the unit in `slot`: it holds a unit, and one below grade
// 3 or below level 9. (Its rest turns are the other machine's count and are not judged.)
bool canRiseAsReported(const UnitRoster& roster, int slot);

}  // namespace cizhen
