#include "network/MessageReceiver.h"

#include <optional>

#include "battle/BattleState.h"
#include "network/BattleMessages.h"
#include "network/MessageAssembler.h"

namespace cizhen {

namespace {

int decoded(const QByteArray& message, qsizetype index) { return decodedByte(message[index]); }

// The turn end repeats the move's message length; the record keeps its number of clicks.
int clicksOfMoveLength(int length) { return (length - 2) / 2; }

void readMove(const QByteArray& message, TurnReceiver& receiver) {
  MoveRecord move;
  const int length = decoded(message, 1);
  if (length < 2 || length > kLongestMoveMessage || length % 2 != 0 || length != message.size())
    return receiver.dropped(QStringLiteral("走棋长度 %1").arg(length));
  for (int k = 2; k < length; k += 2) move.clicks.push_back({decoded(message, k), decoded(message, k + 1)});
  receiver.move(move);
}

void readMap(const QByteArray& message, TurnReceiver& receiver) {
  MapRecord map;
  // The end byte 4 decodes to -1, which stops the loop.
  for (qsizetype k = 1; k < message.size() && decoded(message, k) >= 0; k += 3) {  // up to the end byte
    if (k + 2 >= message.size()) return receiver.dropped(QStringLiteral("地图不完整"));
    map.sites.push_back({decoded(message, k), decoded(message, k + 1), decoded(message, k + 2)});
  }
  receiver.map(map);
}

}  // namespace

void receiveBytes(MessageAssembler& assembler, QByteArrayView bytes, TurnReceiver& receiver) {
  assembler.append(bytes);
  while (receiver.wantsMore()) {
    QString dropped;
    const std::optional<QByteArray> message = assembler.next(&dropped);
    if (!dropped.isEmpty()) receiver.dropped(dropped);
    if (message)
      receiveMessage(*message, receiver);
    else if (dropped.isEmpty())
      break;
  }
  receiver.endOfRead(assembler.takeDroppedBytes());
}

void receiveMessage(const QByteArray& message, TurnReceiver& receiver) {
  if (message.isEmpty()) return;
  switch (message[0]) {
    case kMoveMessage:
      if (message.size() >= 2) readMove(message, receiver);
      break;
    case kChatMessage: receiver.chat(message.mid(1)); break;
    case kTurnEndMessage:
      if (message.size() == 4) receiver.turnEnd({decoded(message, 1), decoded(message, 2), clicksOfMoveLength(decoded(message, 3))});
      break;
    case kNewUnitMessage:
      if (message.size() == 3) receiver.newUnit({decoded(message, 1), decoded(message, 2)});
      break;
    case kMapMessage: readMap(message, receiver); break;
    default: break;  // no known type: dropped
  }
}

}  // namespace cizhen
