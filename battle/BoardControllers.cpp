#include "battle/BoardControllers.h"

#include <QPoint>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPainter.h"
#include "battle/Fight.h"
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

QPoint selectedCell(const BattleState& s) { return {s.selectedColumn, s.selectedRow}; }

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
  if (movers.turnActions[click.moverSlot] >= 10 || s.clickState != 1) return false;
  if (click.distance != 1 && !click.diagonal) return false;
  const int targetSlot = slotOf(targetUnit);
  if (!s.roster(side.enemy).isSlot(targetSlot)) return false;

  s.clickState = 2;
  movers.turnActions[click.moverSlot] += 10;
  click.acted = true;
  drawInfoLine(battle, side.enemy, targetSlot);
  fight(battle, {side.mover, click.moverSlot, selectedCell(s)}, {side.enemy, targetSlot, click.target}, side.clearsAiOrderOfRemovedRed);
  s.unitSelected = 0;
  click.selectedOnEntry = false;
  return true;
}

void trySelect(BattleContext& battle, const SideAspects& side, Click& click) {
  BattleState& s = battle.state;
  const int unit = s.unitAt(click.target);
  if (!isUnitOf(side.mover, unit)) return;
  if (click.selectedOnEntry && click.target != selectedCell(s)) return;  // deselect first
  if (s.clickState == 2) return;
  const int slot = slotOf(unit);
  drawInfoLine(battle, side.mover, slot);
  const int picture = isConcealed(s, click.target.x(), click.target.y(), unit) ? 0 : imageCode(unit);
  const int x = cellX(click.target.x()), y = cellY(click.target.y());
  click.acted = true;
  if (!click.selectedOnEntry) {
    if (picture != 0) drawUnitPicture(battle, 624, x, y);  // the selection marker
    s.clickState = 1;
    s.selectedX = x;
    s.selectedY = y;
    s.selectedColumn = click.target.x();
    s.selectedRow = click.target.y();
    s.unitSelected = 1;
    click.selectedNow = true;
  } else {
    if (picture != 624) drawUnitPicture(battle, picture, x, y);
    s.unitSelected = 0;
    s.clickState = 0;
  }
  if (picture > 0) drawUnitLabel(battle, side.mover, x, y, slot, LabelStyle::Selected);
}

void tryMove(BattleContext& battle, const SideAspects& side, Click& click) {
  BattleState& s = battle.state;
  if (!click.selectedOnEntry || imageCode(s.unitAt(click.target)) != 0 || !selectedUnitStands(s, side.mover)) return;
  const QPoint origin = selectedCell(s);
  const int slot = slotOf(s.unitAt(origin));
  const UnitRoster& roster = s.roster(side.mover);
  const int rank = roster.rank[slot];
  if (!isWithinMove(origin, click.target, gradeOf(rank)) || restTurnsOf(rank) != 0 || s.clickState == 2) return;
  if (roster.turnActions[slot] % 10 != 0 || !(roster.health[slot] > 0.0f)) return;

  click.acted = true;
  const MoveStep step = takeMoveStep(s, side.mover, slot, origin, click.target, {s.selectedX, s.selectedY}, TurnAction::Counted);
  paintMoveStep(battle, battle.sound, step, kPlayerMoveLook);
  s.unitSelected = 0;
  s.selectedColumn = click.target.x();
  s.selectedRow = click.target.y();
  s.selectedX = cellX(click.target.x());
  s.selectedY = cellY(click.target.y());
  // clickState stays 1: the moved unit may attack with the next click.
}

void record(BattleContext& battle, QPoint cell) {
  BattleState& s = battle.state;
  s.moveText[s.moveTextLength] = static_cast<char>(cell.x() + kMoveTextOffset);
  s.moveText[s.moveTextLength + 1] = static_cast<char>(cell.y() + kMoveTextOffset);
  s.moveTextLength += 2;
  battle.window.appendNotice(QStringLiteral("sendt=%1").arg(s.moveTextLength));
}

int clickBoard(BattleContext& battle, const SideAspects& side, int x, int y, int replayed) {
  BattleState& s = battle.state;
  const QPoint target = replayed ? QPoint(x, y) : QPoint(columnOfPixel(x), rowOfPixel(y));
  if (!isOnBoard(target.x(), target.y())) return 1;
  const bool recording = s.opponentMode == side.recordsInMode && replayed == 0;
  if (recording && s.moveTextLength + 2 > kMoveTextLimit) {
    // A click past the message's room would never reach the other machine.
    battle.window.appendNotice(QStringLiteral("本回合步数已满，请按pass"));
    return 1;
  }

  if (s.clickState == 2) s.clickState = 0;
  const QPoint selected = selectedCell(s);
  const bool selectedOnBoard = isOnBoard(selected.x(), selected.y());
  Click click{target,
              manhattanDistance(target.x(), target.y(), selected.x(), selected.y()),
              std::abs(target.x() - selected.x()) == 1 && std::abs(target.y() - selected.y()) == 1,
              selectedOnBoard ? slotOf(s.unitAt(selected)) : -1,
              s.unitSelected != 0};

  tryAttack(battle, side, click);
  trySelect(battle, side, click);
  tryMove(battle, side, click);
  if (recording && click.acted) record(battle, target);
  // The player's own click on a unit that cannot do everything this turn says why, so that a
  // later refused move or attack is no surprise. Replayed clicks are the opponent's business.
  if (replayed == 0 && click.selectedNow) {
    const QString restriction = unitRestrictionNotice(s.roster(side.mover), slotOf(s.unitAt(target)));
    if (!restriction.isEmpty()) battle.window.appendNotice(restriction);
  }
  return 1;
}

}  // namespace

int clickBoardAsBlue(BattleContext& battle, int x, int y, int replayed) { return clickBoard(battle, kBlueAspects, x, y, replayed); }

int clickBoardAsRed(BattleContext& battle, int x, int y, int replayed) { return clickBoard(battle, kRedAspects, x, y, replayed); }

}  // namespace cizhen
