#include "network/MessageReceiver.h"

#include <optional>
#include <vector>

#include "battle/BattleState.h"
#include "battle/BoardControllers.h"
#include "battle/BoardGeometry.h"
#include "battle/NewUnit.h"
#include "battle/Promotion.h"
#include "network/BattleMessages.h"
#include "network/MessageAssembler.h"
#include "platform/Cp936.h"
#include "vocabulary/WordTable.h"

namespace cizhen {

namespace {

int decoded(const QByteArray& message, qsizetype index) { return static_cast<unsigned char>(message[index]) - kOffset; }

void drop(BattleContext& battle, const QString& why) { battle.window.appendNotice(QStringLiteral("丢弃对方的消息: ") + why); }

void receiveMove(BattleContext& battle, const QByteArray& message, Side sender) {
  BattleState& s = battle.state;
  const int length = decoded(message, 1);
  if (length < 2 || length > kMoveTextLimit || length % 2 != 0 || length != message.size()) return drop(battle, QStringLiteral("走棋长度 %1").arg(length));
  for (int k = 2; k < length; k += 2)
    if (!isOnBoard(decoded(message, k), decoded(message, k + 1))) return drop(battle, QStringLiteral("走棋位置"));
  s.moveTextLength = length;
  battle.window.appendNotice(QStringLiteral("sendt=%1").arg(length));
  if (length <= 2) return;
  for (int k = 2; k < length; ++k) s.remoteMoveValues[k] = decoded(message, k);
  battle.window.appendNotice(QStringLiteral("i=%1").arg(s.remoteMoveValues[2]));
  battle.window.appendNotice(QStringLiteral("j=%1").arg(s.remoteMoveValues[3]));
  battle.window.appendNotice(QStringLiteral("ii=%1").arg(s.remoteMoveValues[length - 2]));
  battle.window.appendNotice(QStringLiteral("jj=%1").arg(s.remoteMoveValues[length - 1]));
  // The opponent's clicks take exactly the path they took on its own machine.
  auto controller = sender == Side::Blue ? BlueBoardClick : RedBoardClick;
  for (int k = 2; k < length; k += 2) controller(battle, s.remoteMoveValues[k], s.remoteMoveValues[k + 1], 1);
}

void receiveTurnEnd(BattleContext& battle, const QByteArray& message, Side sender) {
  BattleState& s = battle.state;
  const int gold = decoded(message, 1);
  const int promoted = decoded(message, 2) - 1;
  const UnitRoster& roster = s.roster(sender);
  if (gold < 0 || gold > kGoldCap) return drop(battle, QStringLiteral("金 %1").arg(gold));
  if (promoted < -1 || promoted >= roster.capacity) return drop(battle, QStringLiteral("升级的兵 %1").arg(promoted));
  s.turnPhase = 0;
  s.waitingForOpponent = 0;
  (sender == Side::Blue ? s.blueGold : s.redGold) = gold;
  s.unitSelected = 0;
  s.moveTextLength = 2;
  if (promoted >= 0) promoteAsReported(s, sender, promoted);
  const QString turn = sender == Side::Blue ? QStringLiteral(" 该你红方走棋  红金：") : QStringLiteral(" 该你蓝方走棋  红金：");
  battle.window.setCaption(turn + QString::number(s.redGold) + QStringLiteral("  蓝金：") + QString::number(s.blueGold));
}

void receiveNewUnit(BattleContext& battle, const QByteArray& message, Side sender) {
  BattleState& s = battle.state;
  UnitRoster& roster = s.roster(sender);
  const int slot = decoded(message, 1), word = decoded(message, 2);
  if (!roster.isSlot(slot) || !WordTable::isSlot(word)) return drop(battle, QStringLiteral("新兵 %1 %2").arg(slot).arg(word));
  // Shown from the next full redraw of the board on.
  placeNewUnit(s, sender, slot, word);
}

void receiveMap(BattleContext& battle, const QByteArray& message) {
  BattleState& s = battle.state;
  struct Site {
    int column, row, code;
  };
  std::vector<Site> sites;
  for (qsizetype k = 1; k < message.size() && decoded(message, k) >= 0; k += 3) {  // up to the end byte
    if (k + 2 >= message.size()) return drop(battle, QStringLiteral("地图不完整"));
    const Site site{decoded(message, k), decoded(message, k + 1), decoded(message, k + 2)};
    if (!isOnBoard(site.column, site.row) || site.code < 0) return drop(battle, QStringLiteral("地图位置"));
    sites.push_back(site);
  }
  for (const Site& site : sites) s.siteGrid[site.row][site.column] = site.code;
}

}  // namespace

void receiveBytes(BattleContext& battle, MessageAssembler& assembler, QByteArrayView bytes, bool fromServerPeer) {
  assembler.append(bytes);
  for (;;) {
    QString dropped;
    const std::optional<QByteArray> message = assembler.next(&dropped);
    if (!dropped.isEmpty()) drop(battle, dropped);
    if (message)
      receiveMessage(battle, *message, fromServerPeer);
    else if (dropped.isEmpty())
      return;
  }
}

void receiveMessage(BattleContext& battle, const QByteArray& message, bool fromServerPeer) {
  if (message.isEmpty()) return;
  battle.state.receivedText = message.left(199);
  const Side sender = fromServerPeer ? Side::Blue : Side::Red;
  switch (message[0]) {
    case kMoveMessage:
      if (message.size() >= 2) receiveMove(battle, message, sender);
      break;
    case kChatMessage:
      battle.window.appendNotice(QStringLiteral("对方来信: ") + fromCp936(message.mid(1)));
      break;
    case kTurnEndMessage:
      if (message.size() == 4) receiveTurnEnd(battle, message, sender);
      break;
    case kNewUnitMessage:
      if (message.size() == 3) receiveNewUnit(battle, message, sender);
      break;
    case kMapMessage:
      if (fromServerPeer) receiveMap(battle, message);  // the first mover lays its own map
      break;
    default:
      break;  // no known type: dropped
  }
}

}  // namespace cizhen
