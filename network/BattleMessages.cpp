#include "network/BattleMessages.h"

#include "battle/BattleState.h"

namespace cizhen {

namespace {
char offset(int value) { return static_cast<char>(value + kOffset); }
}  // namespace

QByteArray encodeMapMessage(const BattleState& state) {
  QByteArray message(1, kMapMessage);
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row)
      if (const int site = state.siteGrid[row][column]; site > 0) {
        message += offset(column);
        message += offset(row);
        message += offset(site);
      }
  message += kMapEnd;
  return message;
}

QByteArray encodeMoveMessage(const BattleState& state) {
  QByteArray message(state.moveText.data(), state.moveTextLength);
  message[1] = offset(state.moveTextLength);
  return message;
}

QByteArray encodeNewUnitMessage(int slot, int wordIndex) {
  const char bytes[] = {kNewUnitMessage, offset(slot), offset(wordIndex)};
  return QByteArray(bytes, sizeof bytes);
}

QByteArray encodeTurnEndMessage(int gold, int promotedSlot, int moveTextLength) {
  const char bytes[] = {kTurnEndMessage, offset(gold), offset(promotedSlot > 0 ? promotedSlot : 0), offset(moveTextLength)};
  return QByteArray(bytes, sizeof bytes);
}

}  // namespace cizhen
