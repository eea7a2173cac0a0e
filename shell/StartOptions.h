#pragma once
// The game options of the start window: the board font, the opponent, and the player's name
// (the difficulty lives in the battle state, which the start window writes directly).

#include <QString>

namespace cizhen {

struct StartOptions {
  int fontChoice = 1;      // clicks on "字体" plus 1; mod 4 picks the board font, mod 2 the word split
  int opponentChoice = 0;  // 0 the computer, 1 a network player with us first, 2 with us second
  QString statusText;
};

// The start window becoming active at start-up: every option back to its first value.
void activateStartOptions(StartOptions& options, int& difficulty);

// "选对手": computer, network (we move first), network (we move second), computer again.
void chooseNextOpponent(StartOptions& options);

// "字体": the count only grows; readers take it mod 4 or mod 2.
inline void chooseNextFont(StartOptions& options) { ++options.fontChoice; }

}  // namespace cizhen
