#pragma once
// The computer opponent, which plays red against the player's blue.

#include "battle/BattleContext.h"

namespace cizhen {

// The computer's whole turn, played inside the player's "pass".
void playComputerTurn(BattleContext& battle);

// Every seventh pass against a big enough blue army: orders for the computer's units to march.
void giveMarchOrders(BattleContext& battle);

}  // namespace cizhen
