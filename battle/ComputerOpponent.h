#pragma once
// The computer opponent, which plays red against the player's blue. It does not plan ahead:
// it promotes two units at random, then handles its units one by one in slot order with a fixed
// list of rules, and gives every unit a chance at a follow-up attack.

#include "battle/BattleContext.h"

namespace cizhen {

// The computer's whole turn, played inside the player's "pass".
void playComputerTurn(BattleContext& battle);

// Every seventh pass against more than 5 blue soldiers: up to 20 units are ordered to march.
void giveMarchOrders(BattleContext& battle);

// One animated fight between the red unit at the attacker cell and the adjacent blue target.
void computerAttack(BattleContext& battle, int targetRow, int targetColumn, int attackerRow, int attackerColumn);

// Whether a red unit of health `red` attacks a blue unit of health `blue`.
bool attackRule(float red, float blue);

}  // namespace cizhen
