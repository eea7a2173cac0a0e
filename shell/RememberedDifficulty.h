#pragma once
// The level the player chose last (练习 or 难度1 to 难度3), kept in the player's settings so
// that a learner who practises finds 练习 still chosen at the next start.

namespace cizhen {

// The level kept, or 1 when none is kept or the kept value is no level.
int rememberedDifficulty();
void rememberDifficulty(int difficulty);

}  // namespace cizhen
