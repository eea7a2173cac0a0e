/*
 * Both functions change the options and the status line together, so the text shown matches the
 * opponent set. Choosing an opponent is a ring of three: from the computer, two presses pass
 * through the network roles and the third returns.
 */
#include "shell/StartOptions.h"

namespace cizhen {

void activateStartOptions(GameOptions& options, QString& statusText) {
  options.fontChoice = 1;
  options.difficulty = 1;
  options.opponentChoice = Opponent::Computer;
  statusText = QStringLiteral(" 对手为电脑！");
}

void chooseNextOpponent(GameOptions& options, QString& statusText) {
  switch (options.opponentChoice) {
    case Opponent::Computer:
      options.opponentChoice = Opponent::NetworkFirstMover;
      statusText = QStringLiteral("  对手为网上的人！我方先");
      break;
    case Opponent::NetworkFirstMover:
      options.opponentChoice = Opponent::NetworkSecondMover;
      statusText = QStringLiteral("  对手为网上的人！我方后");
      break;
    case Opponent::NetworkSecondMover:
      options.opponentChoice = Opponent::Computer;
      statusText = QStringLiteral("  对手为电脑！");
      break;
  }
}

}  // namespace cizhen
