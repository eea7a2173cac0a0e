#include "battle/ComputerOpponent.h"

namespace cizhen {

// The computer's play comes with its own rules; until then it lets its units stand.
void playComputerTurn(BattleContext&) {}
void giveMarchOrders(BattleContext&) {}

}  // namespace cizhen
