#pragma once
// Reading the other machine's messages: whole messages are cut out of the byte stream, their
// shape checked (lengths, a map's end) and turned into turn records for a TurnReceiver, which
// checks their values against the game and carries them out on the battle. A message that cannot be read is
// dropped whole and the receiver is told why.

#include <QByteArray>

#include "battle/TurnRecord.h"

namespace cizhen {

class MessageAssembler;

void receiveMessage(const QByteArray& message, TurnReceiver& receiver);

// Bytes as a read delivers them: kept in `assembler` until whole messages can be cut out,
// each of which is then received.
void receiveBytes(MessageAssembler& assembler, QByteArrayView bytes, TurnReceiver& receiver);

}  // namespace cizhen
