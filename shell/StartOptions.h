#pragma once
// How the start window's buttons change the game options, and the line its status bar shows.

#include <QString>

#include "battle/GameOptions.h"

namespace cizhen {

// The start window becoming active at start-up: every option back to its first value.
void activateStartOptions(GameOptions& options, QString& statusText);

// "选对手": computer, network (we move first), network (we move second), computer again.
void chooseNextOpponent(GameOptions& options, QString& statusText);

// "字体": the count only grows; readers take it mod 4 or mod 2.
inline void chooseNextFont(GameOptions& options) { ++options.fontChoice; }

}  // namespace cizhen
