#include "battle/BoardControllers.h"

#include <QPoint>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPainter.h"
#include "battle/Fight.h"
#include "battle/ImageCodes.h"
#include "battle/MovePainter.h"
#include "battle/MoveStep.h"
#include "battle/RefusalNotices.h"
#include "battle/SideAspects.h"

namespace cizhen {

namespace {

// The values of one call, worked out on entry.
struct Click {
  QPoint target;  // column, row
  int distance;
  bool diagonal;
  int moverSlot;
  bool selectedOnEntry;
  bool acted = false;
  bool selectedNow = false;  // this click selected one of the mover's units
};

QPoint selectedCell(const BattleState& s) { return s.selection.cell; }

// The selected cell holds a living unit of the mover: only then may it attack or move.
bool selectedUnitStands(const BattleState& s, Side mover) {
  const QPoint cell = selectedCell(s);
  if (!isOnBoard(cell.x(), cell.y())) return false;
  const int unit = s.unitAt(cell);
  const UnitRoster& roster = s.roster(mover);
  return isUnitOf(mover, unit) && roster.isSlot(slotOf(unit)) && roster.health[slotOf(unit)] > 0.0f;
}

bool tryAttack(BattleContext& battle, const SideAspects& side, Click& click) {
  BattleState& s = battle.state;
  const int targetUnit = s.unitAt(click.target);
  if (!isUnitOf(side.enemy, targetUnit) || !selectedUnitStands(s, side.mover)) return false;
  UnitRoster& movers = s.roster(side.mover);
  if (movers.turnActions[click.moverSlot] >= 10 || s.selection.clickState != ClickState::UnitSelected) return false;
  if (click.distance != 1 && !click.diagonal) return false;
  const int targetSlot = slotOf(targetUnit);
  if (!s.roster(side.enemy).isSlot(targetSlot)) return false;

  s.selection.clickState = ClickState::JustAttacked;
  movers.turnActions[click.moverSlot] += 10;
  click.acted = true;
  drawInfoLine(battle, side.enemy, targetSlot);
  fight(battle, {side.mover, click.moverSlot, selectedCell(s)}, {side.enemy, targetSlot, click.target}, side.clearsAiOrderOfRemovedRed);
  s.selection.unitSelected = false;
  click.selectedOnEntry = false;
  return true;
}

void trySelect(BattleContext& battle, const SideAspects& side, Click& click) {
  BattleState& s = battle.state;
  const int unit = s.unitAt(click.target);
  if (!isUnitOf(side.mover, unit)) return;
  if (click.selectedOnEntry && click.target != selectedCell(s)) return;  // deselect first
  if (s.selection.clickState == ClickState::JustAttacked) return;
  const int slot = slotOf(unit);
  drawInfoLine(battle, side.mover, slot);
  const int picture = isConcealed(s, click.target.x(), click.target.y(), unit) ? kNoImage : imageCode(unit);
  const int x = cellX(click.target.x()), y = cellY(click.target.y());
  click.acted = true;
  if (!click.selectedOnEntry) {
    if (picture != kNoImage) drawUnitPicture(battle, kSelectionImage, x, y);
    s.selection.clickState = ClickState::UnitSelected;
    s.selection.origin = {x, y};
    s.selection.cell = click.target;
    s.selection.unitSelected = true;
    click.selectedNow = true;
  } else {
    if (picture != kSelectionImage) drawUnitPicture(battle, picture, x, y);
    s.selection.unitSelected = false;
    s.selection.clickState = ClickState::Idle;
  }
  if (picture > kNoImage) drawUnitLabel(battle, side.mover, x, y, slot, LabelStyle::Selected);
}

void tryMove(BattleContext& battle, const SideAspects& side, Click& click) {
  BattleState& s = battle.state;
  if (!click.selectedOnEntry || imageCode(s.unitAt(click.target)) != kNoImage || !selectedUnitStands(s, side.mover)) return;
  const QPoint origin = selectedCell(s);
  const int slot = slotOf(s.unitAt(origin));
  const UnitRoster& roster = s.roster(side.mover);
  const int rank = roster.rank[slot];
  if (!isWithinMove(origin, click.target, gradeOf(rank)) || restTurnsOf(rank) != 0 || s.selection.clickState == ClickState::JustAttacked)
    return;
  if (roster.turnActions[slot] % 10 != 0 || !(roster.health[slot] > 0.0f)) return;

  click.acted = true;
  const MoveStep step = takeMoveStep(s, side.mover, slot, origin, click.target, s.selection.origin, TurnAction::Counted);
  paintMoveStep(battle, battle.sound, step, kPlayerMoveLook);
  s.selection.unitSelected = false;
  s.selection.cell = click.target;
  s.selection.origin = {cellX(click.target.x()), cellY(click.target.y())};
  // The click state stays UnitSelected: the moved unit may attack with the next click.
}

void record(BattleContext& battle, QPoint cell) {
  std::vector<QPoint>& clicks = battle.state.outgoingMove.clicks;
  clicks.push_back(cell);
  battle.window.appendNotice(QStringLiteral("sendt=%1").arg(moveLength(clicks.size())));
}

int clickBoard(BattleContext& battle, const SideAspects& side, int x, int y, bool replayed) {
  BattleState& s = battle.state;
  const QPoint target = replayed ? QPoint(x, y) : QPoint(columnOfPixel(x), rowOfPixel(y));
  if (!isOnBoard(target.x(), target.y())) return 1;
  const bool recording = isSentToPeer(s.opponent, side.mover) && !replayed;
  if (recording && s.outgoingMove.clicks.size() >= kMaxTurnClicks) {
    // A click past the message's room would never reach the other machine.
    battle.window.appendNotice(QStringLiteral("本回合步数已满，请按pass"));
    return 1;
  }

  if (s.selection.clickState == ClickState::JustAttacked) s.selection.clickState = ClickState::Idle;
  const QPoint selected = selectedCell(s);
  const bool selectedOnBoard = isOnBoard(selected.x(), selected.y());
  Click click{target, manhattanDistance(target.x(), target.y(), selected.x(), selected.y()),
              std::abs(target.x() - selected.x()) == 1 && std::abs(target.y() - selected.y()) == 1,
              selectedOnBoard ? slotOf(s.unitAt(selected)) : -1, s.selection.unitSelected};

  tryAttack(battle, side, click);
  trySelect(battle, side, click);
  tryMove(battle, side, click);
  if (recording && click.acted) record(battle, target);
  // The player's own click on a unit that cannot do everything this turn says why, so that a
  // later refused move or attack is no surprise. Replayed clicks are the opponent's business.
  if (!replayed && click.selectedNow) {
    const QString restriction = unitRestrictionNotice(s.roster(side.mover), slotOf(s.unitAt(target)));
    if (!restriction.isEmpty()) battle.window.appendNotice(restriction);
  }
  return 1;
}

}  // namespace

int clickBoardAsBlue(BattleContext& battle, int x, int y, bool replayed) { return clickBoard(battle, kBlueAspects, x, y, replayed); }

int clickBoardAsRed(BattleContext& battle, int x, int y, bool replayed) { return clickBoard(battle, kRedAspects, x, y, replayed); }

}  // namespace cizhen
