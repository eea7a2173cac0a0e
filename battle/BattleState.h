#pragma once
// The whole state of one game, held by the battle window.

namespace cizhen {

struct BattleState {
  int difficulty = 1;  // 1 to 3: the size of the computer's first army
};

}  // namespace cizhen
