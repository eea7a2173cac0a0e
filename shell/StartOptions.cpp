#include "shell/StartOptions.h"

namespace cizhen {

void activateStartOptions(StartOptions& options, int& difficulty) {
  options.fontChoice = 1;
  difficulty = 1;
  options.opponentChoice = 0;
  options.statusText = QStringLiteral(" 对手为电脑！");
}

void chooseNextOpponent(StartOptions& options) {
  ++options.opponentChoice;
  switch (options.opponentChoice % 3) {
    case 0:
      options.statusText = QStringLiteral("  对手为电脑！");
      options.opponentChoice = 0;
      break;
    case 1:
      options.statusText = QStringLiteral("  对手为网上的人！我方先");
      break;
    default:
      options.statusText = QStringLiteral("  对手为网上的人！我方后");
      break;
  }
}

}  // namespace cizhen
