#include "battle/ClickRules.h"

#include "battle/BoardGeometry.h"
#include "battle/ImageCodes.h"

namespace cizhen {

namespace {

ClickJudgement refused(const char* why) { return {ClickEffect::None, QString::fromUtf8(why)}; }

// The selected cell holds a living unit of the mover: only then may it attack or move.
bool selectedUnitStands(const BattleState& s, Side mover) {
  const QPoint cell = s.selection.cell;
  if (!isOnBoard(cell.x(), cell.y())) return false;
  const int unit = s.unitAt(cell);
  const UnitRoster& roster = s.roster(mover);
  return isUnitOf(mover, unit) && roster.isSlot(slotOf(unit)) && roster.health[slotOf(unit)] > 0.0f;
}

bool readyToAct(const BattleState& s) { return s.selection.clickState == ClickState::UnitSelected; }

// An enemy unit on the target: the selected unit attacks it, once a turn, from beside it or
// from a diagonal neighbour.
ClickJudgement judgeAttack(const BattleState& s, Side mover, QPoint target) {
  if (!readyToAct(s) && !s.selection.unitSelected) return refused("这是另一方的兵，不能选中");
  if (!readyToAct(s) || !selectedUnitStands(s, mover)) return refused("没有选中能攻击的兵");
  const QPoint from = s.selection.cell;
  if (s.roster(mover).turnActions[slotOf(s.unitAt(from))] >= 10) return refused("这个兵本回合已经攻击过");
  const bool diagonal = std::abs(target.x() - from.x()) == 1 && std::abs(target.y() - from.y()) == 1;
  if (manhattanDistance(target.x(), target.y(), from.x(), from.y()) != 1 && !diagonal) return refused("敌兵不在旁边，不能攻击");
  if (!s.roster(opposite(mover)).isSlot(slotOf(s.unitAt(target)))) return refused("没有这个敌兵");
  return {ClickEffect::Attack, {}};
}

// One of the mover's units on the target: selected, or deselected when it is the selected one.
ClickJudgement judgeSelect(const BattleState& s, QPoint target) {
  if (!s.selection.unitSelected) return {ClickEffect::Select, {}};
  if (target != s.selection.cell) return refused("格子上已经有兵");
  return {ClickEffect::Deselect, {}};
}

// An empty target: the selected unit moves there, once a turn, within its grade's reach and
// when it does not rest.
ClickJudgement judgeMove(const BattleState& s, Side mover, QPoint target) {
  if (!s.selection.unitSelected) return refused("没有选中的兵");
  if (!selectedUnitStands(s, mover)) return refused("选中的格子上没有走棋一方的兵");
  const QPoint from = s.selection.cell;
  const int slot = slotOf(s.unitAt(from));
  const UnitRoster& roster = s.roster(mover);
  if (!isWithinMove(from, target, gradeOf(roster.rank[slot]))) return refused("走得太远");
  if (restTurnsOf(roster.rank[slot]) != 0) return refused("这个兵在休息");
  if (roster.turnActions[slot] % 10 != 0) return refused("这个兵本回合已经走过");
  return {ClickEffect::Move, {}};
}

}  // namespace

ClickJudgement judgeClick(const BattleState& s, Side mover, QPoint target) {
  const int unit = s.unitAt(target);
  if (isUnitOf(opposite(mover), unit)) return judgeAttack(s, mover, target);
  if (isUnitOf(mover, unit)) return judgeSelect(s, target);
  if (imageCode(unit) == kNoImage) return judgeMove(s, mover, target);
  return refused("格子上有别的东西");
}

}  // namespace cizhen
