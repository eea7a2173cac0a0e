/*
 * Encodes each record as it comes and hands it to the peer link in a send of its own, so messages
 * leave in call order.
 */
#include "network/MessageSender.h"

#include "network/BattleMessages.h"

namespace cizhen {

void MessageSender::sendMap(const MapRecord& map) { peer_.send(encodeMapMessage(map)); }
void MessageSender::sendMove(const MoveRecord& move) { peer_.send(encodeMoveMessage(move)); }
void MessageSender::sendNewUnit(const NewUnitRecord& unit) { peer_.send(encodeNewUnitMessage(unit)); }
void MessageSender::sendTurnEnd(const TurnEndRecord& turnEnd) { peer_.send(encodeTurnEndMessage(turnEnd)); }

}  // namespace cizhen
