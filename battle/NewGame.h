#pragma once
// Preparing the battle: once when the window is created, and a new game at every opening.

#include <QTime>

#include "battle/BattleContext.h"
#include "battle/Opponent.h"

namespace cizhen {

// Window creation: the time the game started, shown later when a server connection opens.
void recordCreation(BattleState& state, QTime at);

// A new game: every field back to its start, the computer's first army when the computer is
// the opponent, the pictures. The map is laid later, by the first paint.
void startNewGame(BattleContext& battle, Opponent opponent);

// The fields a new game starts from, for a game against `opponent`, without drawing, sound,
// pictures or the computer's army: an empty board.
void resetBattle(BattleState& state, Opponent opponent);

// The computer's first army: 9 to 17 units at difficulty 1, 17 to 25 at 2, 25 to 33 at 3, in
// red's half and the middle rows.
void dealComputerArmy(BattleContext& battle);

// The next word slot of a side's new unit: red counts up, blue up or down by its direction.
void advanceRedWord(BattleState& state);
void advanceBlueWord(BattleState& state);

}  // namespace cizhen
