#pragma once
// What one pass of the other machine can bring, as this machine checks its messages before
// carrying any of them out: its actions come only in its turn (after this machine's turn end
// and before its own); a map only with the first pass of the game, once; one move and at most
// one new unit a pass, the unit into a free slot and onto a free arsenal; gold no more than
// its sites bring in one pass and no less than one unit costs; a promotion only once the quiz
// opens, of a unit that can still rise. The clicks of a move are judged one by one by the
// board's own rules (ClickRules). The other machine's honest messages always pass: each
// refusal says why, and nothing of the refused message is carried out.

#include <QString>

#include "battle/BattleState.h"
#include "battle/TurnRecord.h"

namespace cizhen {

// Empty when the message may be carried out; otherwise why not.
QString refusalOfMap(const BattleState& s);
QString refusalOfMove(const BattleState& s);
QString refusalOfNewUnit(const BattleState& s, Side sender, const NewUnitRecord& unit);
QString refusalOfTurnEnd(const BattleState& s, Side sender, const TurnEndRecord& turnEnd);

// This machine's turn end has gone: the other machine's turn begins.
void openPeerTurn(BattleState& s);
// The other machine's turn end has been carried out: the turn is this machine's again.
void closePeerTurn(BattleState& s);

}  // namespace cizhen
