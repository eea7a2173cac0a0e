#include "network/BattleMessages.h"

#include <algorithm>

namespace cizhen {

namespace {
char offset(int value) { return static_cast<char>(value + kOffset); }
}  // namespace

QByteArray encodeMapMessage(const MapRecord& map) {
  QByteArray message(1, kMapMessage);
  for (const MapSite& site : map.sites) {
    message += offset(site.column);
    message += offset(site.row);
    // Values from 0 up become bytes of 5 or more, so none can pass for the end byte 4.
    message += offset(site.code);
  }
  message += kMapEnd;
  return message;
}

QByteArray encodeMoveMessage(const MoveRecord& move) {
  QByteArray message(1, kMoveMessage);
  message += offset(moveLength(move.clicks.size()));
  for (QPoint click : move.clicks) {
    message += offset(click.x());
    message += offset(click.y());
  }
  return message;
}

QByteArray encodeNewUnitMessage(const NewUnitRecord& unit) {
  const char bytes[] = {kNewUnitMessage, offset(unit.slot), offset(unit.wordIndex)};
  return QByteArray(bytes, sizeof bytes);
}

QByteArray encodeTurnEndMessage(const TurnEndRecord& turnEnd) {
  const char bytes[] = {kTurnEndMessage, offset(turnEnd.gold), offset(turnEnd.promotedSlot > 0 ? turnEnd.promotedSlot : 0),
                        offset(moveLength(static_cast<std::size_t>(std::max(turnEnd.moveClicks, 0))))};
  return QByteArray(bytes, sizeof bytes);
}

}  // namespace cizhen
