#pragma once
// What a battle window does with a message from the other machine: replay its clicks, take its
// chat line, its turn end (gold, promotion, the turn back), its new unit, and on the second
// mover its map. Every number is checked against its limits first; a message with a value out
// of them is dropped whole, with one line in the window's text box.

#include <QByteArray>

#include "battle/BattleContext.h"

namespace cizhen {

// `fromServerPeer`: the message came to this machine's server, so the sender is the blue
// machine (the first mover); otherwise it came over the client socket from the red machine.
void receiveMessage(BattleContext& battle, const QByteArray& message, bool fromServerPeer);

class MessageAssembler;

// Bytes as a read delivers them: kept in `assembler` until whole messages can be cut out,
// each of which is then received.
void receiveBytes(BattleContext& battle, MessageAssembler& assembler, QByteArrayView bytes, bool fromServerPeer);

}  // namespace cizhen
