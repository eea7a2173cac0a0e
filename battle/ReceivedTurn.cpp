/*
 * Carries the sender's records out on this machine's battle. Map, move, new unit and turn end go
 * through the same stages: values out of range drop the record, a broken rule refuses it, and only
 * then does the state change, so no record is half applied. Drops are collected until endOfRead
 * tells them, while a refusal is told at once and makes wantsMore false for good. turnEnd closes
 * the peer's turn, so a move or new unit that comes after it is refused.
 */
#include "battle/ReceivedTurn.h"

#include "battle/BoardControllers.h"
#include "battle/BoardGeometry.h"
#include "battle/MoveRehearsal.h"
#include "battle/NewUnit.h"
#include "battle/PeerTurnRules.h"
#include "battle/Promotion.h"
#include "battle/WordTable.h"
#include "platform/Cp936.h"

namespace cizhen {

namespace {

// What may show of a peer's chat: printable text on one line. Controls, format characters
// and the line and paragraph separators would let the peer start a line of its own that reads
// like one of the game's notices.
bool breaksTheLine(QChar c) {
  // Ordinary spaces are kept. QChar is one UTF-16 unit, so a character stored as a surrogate pair
  // is removed half by half.
  switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned: return true;
    default: return false;
  }
}

}  // namespace

void ReceivedTurn::dropped(const QString& why) {
  // Only the first reason is kept; later drops just raise the count.
  if (droppedMessages_++ == 0) firstDropped_ = why;
}

void ReceivedTurn::endOfRead(qsizetype droppedBytes) {
  if (droppedMessages_ == 1)
    battle_.window.appendNotice(QStringLiteral("丢弃对方的消息: ") + firstDropped_);
  else if (droppedMessages_ > 1)
    battle_.window.appendNotice(
        QStringLiteral("丢弃对方的消息 %1 条（%2 字节），第一条: %3").arg(droppedMessages_).arg(droppedBytes).arg(firstDropped_));
  // Cleared so that the next read counts from zero; a read without drops says nothing.
  droppedMessages_ = 0;
  firstDropped_.clear();
}

void ReceivedTurn::refuse(const QString& what, const QString& why) {
  battle_.window.appendNotice(QStringLiteral("拒绝对方的") + what + QStringLiteral(": ") + why);
  // Never reset in this class, so one refusal ends reading for the life of the receiver.
  refusedPeer_ = true;
}

void ReceivedTurn::move(const MoveRecord& move) {
  for (QPoint click : move.clicks)
    if (!isOnBoard(click.x(), click.y())) return dropped(QStringLiteral("走棋位置"));
  // The clicks are judged only when a move is allowed at all, and all of them before the first is
  // played.
  QString refusal = refusalOfMove(battle_.state);
  if (refusal.isEmpty()) refusal = refusalOfClicks(battle_, sender_, move);
  if (!refusal.isEmpty()) return refuse(QStringLiteral("走棋"), refusal);
  // An empty move is counted as well, so it uses up the turn's one move.
  ++battle_.state.peerTurn.moves;
  battle_.window.appendNotice(QStringLiteral("sendt=%1").arg(moveLength(move.clicks.size())));
  // front() and back() below need at least one click.
  if (move.clicks.empty()) return;
  // The echo of the first and the last click, as the sender recorded them.
  battle_.window.appendNotice(QStringLiteral("i=%1").arg(move.clicks.front().x()));
  battle_.window.appendNotice(QStringLiteral("j=%1").arg(move.clicks.front().y()));
  battle_.window.appendNotice(QStringLiteral("ii=%1").arg(move.clicks.back().x()));
  battle_.window.appendNotice(QStringLiteral("jj=%1").arg(move.clicks.back().y()));
  // The opponent's clicks take exactly the path they took on its own machine.
  auto controller = sender_ == Side::Blue ? clickBoardAsBlue : clickBoardAsRed;
  // The true tells the controller that this is a replayed click; presses made here pass false.
  for (QPoint click : move.clicks) controller(battle_, click.x(), click.y(), true);
}

void ReceivedTurn::turnEnd(const TurnEndRecord& turnEnd) {
  BattleState& s = battle_.state;
  // A promotedSlot of 0 becomes -1, which stands for no promotion; 4 becomes slot 3.
  const int promoted = turnEnd.promotedSlot - 1;
  if (turnEnd.gold < 0 || turnEnd.gold > kGoldCap) return dropped(QStringLiteral("金 %1").arg(turnEnd.gold));
  if (promoted < -1 || promoted >= s.roster(sender_).capacity) return dropped(QStringLiteral("升级的兵 %1").arg(promoted));
  const QString refusal = refusalOfTurnEnd(s, sender_, turnEnd);
  if (!refusal.isEmpty()) return refuse(QStringLiteral("回合结束"), refusal);
  // Must follow the check above, which refuses everything once the turn is closed.
  closePeerTurn(s);
  s.waitingForOpponent = false;
  (sender_ == Side::Blue ? s.blueGold : s.redGold) = turnEnd.gold;
  // The replayed clicks went through the same battle state, so a selection or recorded clicks must
  // not carry over into this player's turn.
  s.selection.unitSelected = false;
  s.outgoingMove.clicks.clear();
  if (promoted >= 0) promoteAsReported(s, sender_, promoted);
  const QString turn = sender_ == Side::Blue ? QStringLiteral(" 该你红方走棋  红金：") : QStringLiteral(" 该你蓝方走棋  红金：");
  battle_.window.setCaption(turn + QString::number(s.redGold) + QStringLiteral("  蓝金：") + QString::number(s.blueGold));
}

void ReceivedTurn::newUnit(const NewUnitRecord& unit) {
  if (!battle_.state.roster(sender_).isSlot(unit.slot) || !WordTable::isSlot(unit.wordIndex))
    return dropped(QStringLiteral("新兵 %1 %2").arg(unit.slot).arg(unit.wordIndex));
  const QString refusal = refusalOfNewUnit(battle_.state, sender_, unit);
  if (!refusal.isEmpty()) return refuse(QStringLiteral("新兵"), refusal);
  // Besides barring a second unit, this count lets the coming turn end report less gold than
  // before.
  ++battle_.state.peerTurn.newUnits;
  // Shown from the next full redraw of the board on.
  placeNewUnit(battle_.state, sender_, unit.slot, unit.wordIndex);
}

void ReceivedTurn::map(const MapRecord& map) {
  // All sites are checked before the first is written, so a bad one cannot leave a partly changed
  // map.
  for (const MapSite& site : map.sites)
    if (!isOnBoard(site.column, site.row) || site.code < 0) return dropped(QStringLiteral("地图位置"));
  const QString refusal = refusalOfMap(battle_.state);
  if (!refusal.isEmpty()) return refuse(QStringLiteral("地图"), refusal);
  // Set before the side is looked at, so a second map is refused even from a sender whose map is
  // ignored.
  battle_.state.peerTurn.mapTaken = true;
  if (sender_ != Side::Blue) return;  // the first mover lays its own map
  for (const MapSite& site : map.sites) battle_.state.siteGrid[site.row][site.column] = site.code;
}

void ReceivedTurn::chat(const QByteArray& cp936Text) {
  // Decoded first, because the filter judges characters and not cp936 bytes.
  QString text = fromCp936(cp936Text);
  text.removeIf(breaksTheLine);
  battle_.window.appendNotice(QStringLiteral("对方来信: ") + text);
}

}  // namespace cizhen
