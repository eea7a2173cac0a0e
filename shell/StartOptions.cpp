/*
 * Changes the game options and sets the matching status line in the same call, so that the two
 * agree.
 */
#include "shell/StartOptions.h"

namespace cizhen {

void activateStartOptions(GameOptions& options, QString& statusText) {
  options.fontChoice = 1;
  options.difficulty = 1;
  options.opponentChoice = 0;
  statusText = QStringLiteral(" 对手为电脑！");
}

// Counts first, then wraps: from 2 it reaches 3, 3 % 3 is 0, and 0 is stored back.
void chooseNextOpponent(GameOptions& options, QString& statusText) {
  ++options.opponentChoice;
  switch (options.opponentChoice % 3) {
    case 0:
      statusText = QStringLiteral("  对手为电脑！");
      options.opponentChoice = 0;
      break;
    case 1:
      statusText = QStringLiteral("  对手为网上的人！我方先");
      break;
    default:
      statusText = QStringLiteral("  对手为网上的人！我方后");
      break;
  }
}

}  // namespace cizhen
