/*
 * Judges the other machine's records against the counters in peerTurn and the rosters and gold of
 * the battle; the refusal functions change nothing and return either an empty string or the
 * reason. openPeerTurn and closePeerTurn bracket the turn, and whoever carries a record out must
 * count it in moves, newUnits or mapTaken, because the next judgement relies on those counts.
 */
#include "battle/PeerTurnRules.h"

#include <algorithm>

#include "battle/NewUnit.h"
#include "battle/Promotion.h"
#include "battle/TurnEnd.h"

namespace cizhen {

namespace {

const QString kNotItsTurn = QStringLiteral("现在不是对方的回合");

int goldOf(const BattleState& s, Side side) { return side == Side::Red ? s.redGold : s.blueGold; }

// The passes the sender had made before the one now arriving: the first mover's pass arrives
// before this machine's pass of the same number, the second mover's after it.
int passesOfSender(const BattleState& s, Side sender) { return s.passCount - (sender == Side::Red ? 1 : 0); }

QString refusalOfGold(const BattleState& s, Side sender, int gold) {
  // The sender's gold changes only in its own pass: a unit bought, then its sites' income.
  const int before = std::min(goldOf(s, sender), kGoldCap);
  // With 30 gold and an income of 8 the report may say at most 38, or the cap if that is lower.
  const int most = std::min(kGoldCap, before + siteIncome(s, sender));
  // Gold may fall only if a new unit was counted this turn, so that record has to be carried out
  // before the turn end is judged.
  const int least = std::max(0, before - (s.peerTurn.newUnits > 0 ? kHighestPrice : 0));
  if (gold > most) return QStringLiteral("金 %1 → %2，一回合最多到 %3").arg(before).arg(gold).arg(most);
  if (gold < least) return QStringLiteral("金 %1 → %2，一回合最少剩 %3").arg(before).arg(gold).arg(least);
  return {};
}

QString refusalOfPromotion(const BattleState& s, Side sender, int slot) {
  // The quiz is judged by the sender's own count: at passCount 7 a red sender has made 6 passes, a
  // blue one 7.
  if (!quizIsDue(passesOfSender(s, sender))) return QStringLiteral("还没到测验的回合，兵 %1 不能升级").arg(slot);
  if (!canRiseAsReported(s.roster(sender), slot)) return QStringLiteral("兵 %1 不在或已到最高级").arg(slot);
  return {};
}

}  // namespace

QString refusalOfMap(const BattleState& s) {
  if (!s.peerTurn.open) return kNotItsTurn;
  if (s.peerTurn.turnEnds > 0 || s.peerTurn.mapTaken) return QStringLiteral("地图只在第一回合发一次");
  return {};
}

QString refusalOfMove(const BattleState& s) {
  if (!s.peerTurn.open) return kNotItsTurn;
  if (s.peerTurn.moves > 0) return QStringLiteral("一回合只有一次走棋");
  return {};
}

QString refusalOfNewUnit(const BattleState& s, Side sender, const NewUnitRecord& unit) {
  if (!s.peerTurn.open) return kNotItsTurn;
  if (s.peerTurn.newUnits > 0) return QStringLiteral("一回合只来一个新兵");
  if (!isFreeSlot(s.roster(sender), unit.slot)) return QStringLiteral("兵位 %1 不空或超出兵数").arg(unit.slot);
  if (!arsenalIsFree(s, sender)) return QStringLiteral("兵工厂上有兵");
  return {};
}

QString refusalOfTurnEnd(const BattleState& s, Side sender, const TurnEndRecord& turnEnd) {
  if (!s.peerTurn.open) return kNotItsTurn;
  const QString gold = refusalOfGold(s, sender, turnEnd.gold);
  if (!gold.isEmpty()) return gold;
  // promotedSlot counts from one and 0 means no promotion, so a reported 4 is slot 3 here.
  return turnEnd.promotedSlot > 0 ? refusalOfPromotion(s, sender, turnEnd.promotedSlot - 1) : QString();
}

void openPeerTurn(BattleState& s) {
  // turnEnds and mapTaken are left alone, since they hold for the whole game and keep a map out of
  // later turns.
  s.peerTurn.open = true;
  s.peerTurn.moves = 0;
  s.peerTurn.newUnits = 0;
}

void closePeerTurn(BattleState& s) {
  s.peerTurn.open = false;
  ++s.peerTurn.turnEnds;
}

}  // namespace cizhen
