#pragma once
// The options the player picks on the start window, which several windows read: the board
// font, the opponent, the difficulty and where a game's words come from. The start window
// changes them; a new game copies the opponent and the difficulty into the battle, and reads
// the font at its first paint.

#include "battle/Opponent.h"

namespace cizhen {

struct GameOptions {
  int fontChoice = 1;  // clicks on "字体" plus 1; mod 4 picks the board font, mod 2 the word split
  Opponent opponentChoice = Opponent::Computer;
  int difficulty = 1;  // 1 to 3: the size of the computer's first army
  // "按记忆选词": a game against the computer takes the words the learner's memory asks for
  // instead of the imported ones. Kept in the settings, so the start leaves it as it was.
  bool wordsByMemory = false;
};

}  // namespace cizhen
