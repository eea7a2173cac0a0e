/*
 * Picks the line that explains a press or pass without effect. The functions only read what they
 * are given, and apart from waitingNotice they return an empty string when there is nothing to
 * explain.
 */
#include "battle/RefusalNotices.h"

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"

namespace cizhen {

QString waitingNotice(const BattleState& s) {
  // The second mover starts waiting: blue moves first.
  if (s.opponent == Opponent::NetworkSecondMover && s.passCount == 0) return QStringLiteral("等待对方先走");
  return QStringLiteral("等待对方走棋");
}

QString unitRestrictionNotice(const UnitRoster& roster, int slot) {
  if (!roster.isSlot(slot)) return {};
  const int rest = restTurnsOf(roster.rank[slot]);
  // A move counts in the units digit of turnActions, an attack in the tens digit.
  const bool moved = roster.turnActions[slot] % 10 != 0;
  // A value of 1 means moved, 10 fought, 11 both.
  const bool fought = roster.turnActions[slot] >= 10;
  // Rest comes first, since it holds the unit back whatever it did this turn.
  if (rest > 0) return QStringLiteral("此兵休息，%1回合后能走").arg(rest);
  if (moved && fought) return QStringLiteral("此兵本回合已走、已打");
  if (moved) return QStringLiteral("此兵本回合已走过");
  if (fought) return QStringLiteral("此兵本回合已打过");
  return {};
}

QString noNewUnitNotice(const NewUnitChances& chances) {
  // Only the first obstacle is told: with the arsenal blocked, a full roster or missing gold goes
  // unmentioned.
  if (!chances.arsenalFree && !chances.occupant.isEmpty())
    return QStringLiteral("兵工厂被占（%1 站在上面），这回合没有新兵").arg(chances.occupant);
  if (!chances.arsenalFree) return QStringLiteral("兵工厂被占，这回合没有新兵");
  if (chances.rosterFull) return QStringLiteral("兵已满，这回合没有新兵");
  if (chances.gold < chances.price) return QStringLiteral("金不够，这回合没有新兵（要 %1 金，有 %2）").arg(chances.price).arg(chances.gold);
  return {};
}

}  // namespace cizhen
