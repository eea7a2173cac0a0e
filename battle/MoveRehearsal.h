#pragma once
// The other machine's clicks of one move, judged before any of them is carried out. Each
// click may depend on the one before (a select, then a move, then an attack), so they are
// first played through on a copy of the battle that draws, sounds and waits for nothing; the
// move is refused whole when one of them would do nothing there, as its sender's own board
// recorded only clicks that did something. Fights and moves draw no chance, so the rehearsal
// ends as the real replay will.

#include <QString>

#include "battle/BattleContext.h"
#include "battle/Side.h"
#include "battle/TurnRecord.h"

namespace cizhen {

// Empty when every click of `move` does something in turn; otherwise which click does not and why.
QString refusalOfClicks(const BattleContext& battle, Side sender, const MoveRecord& move);

}  // namespace cizhen
