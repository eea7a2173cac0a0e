/*
 * Turns one click on the board into a change of the battle, with the same steps for both sides and
 * for local and replayed clicks. clickBoard finds the cell, lets judgeClick decide what the click
 * means there, and passes it to attack, select or move, which change the state and redraw. The
 * selection lives in the battle state between calls, so one click picks a unit and a later one
 * moves it or lets it attack. Local clicks meant for another machine are also added, in order, to
 * the outgoing move.
 */
#include "battle/BoardControllers.h"

#include <QPoint>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPainter.h"
#include "battle/ClickRules.h"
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
  // -1 when the selected cell is off the board; an empty selected cell gives 0, so 0 alone does
  // not prove a unit.
  int moverSlot;
  bool selectedNow = false;  // this click selected one of the mover's units
};

QPoint selectedCell(const BattleState& s) { return s.selection.cell; }

// The attack counts in the tens digit of turnActions: a unit that has moved once goes from 1 to
// 11.
void attack(BattleContext& battle, const SideAspects& side, const Click& click) {
  BattleState& s = battle.state;
  const int targetSlot = slotOf(s.unitAt(click.target));
  s.selection.clickState = ClickState::JustAttacked;
  s.roster(side.mover).turnActions[click.moverSlot] += 10;
  drawInfoLine(battle, side.enemy, targetSlot);
  fight(battle, {side.mover, click.moverSlot, selectedCell(s)}, {side.enemy, targetSlot, click.target}, side.clearsAiOrderOfRemovedRed);
  s.selection.unitSelected = false;
}

// The label comes last because the marker or picture would cover it. A concealed unit can be
// selected too, but its cell then gets neither marker nor label.
void select(BattleContext& battle, const SideAspects& side, Click& click, bool deselect) {
  BattleState& s = battle.state;
  const int unit = s.unitAt(click.target);
  const int slot = slotOf(unit);
  drawInfoLine(battle, side.mover, slot);
  const int picture = isConcealed(s, click.target.x(), click.target.y(), unit) ? kNoImage : imageCode(unit);
  const int x = cellX(click.target.x()), y = cellY(click.target.y());
  if (!deselect) {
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

void move(BattleContext& battle, const SideAspects& side, const Click& click) {
  BattleState& s = battle.state;
  const QPoint origin = selectedCell(s);
  const int slot = slotOf(s.unitAt(origin));
  const MoveStep step = takeMoveStep(s, side.mover, slot, origin, click.target, s.selection.origin, TurnAction::Counted);
  paintMoveStep(battle, battle.sound, step, kPlayerMoveLook);
  s.selection.unitSelected = false;
  // The selection follows the unit, so the next click finds its slot in the new cell. The old
  // origin is overwritten only after takeMoveStep has received it.
  s.selection.cell = click.target;
  s.selection.origin = {cellX(click.target.x()), cellY(click.target.y())};
  // The click state stays UnitSelected: the moved unit may attack with the next click.
}

// Stores column and row, not pixels, which is the form a replayed click arrives in.
void record(BattleContext& battle, QPoint cell) {
  std::vector<QPoint>& clicks = battle.state.outgoingMove.clicks;
  clicks.push_back(cell);
  battle.window.appendNotice(QStringLiteral("sendt=%1").arg(moveLength(clicks.size())));
}

int clickBoard(BattleContext& battle, const SideAspects& side, int x, int y, bool replayed) {
  BattleState& s = battle.state;
  // A local click at pixel (100, 50) gives column 95 / 72 = 1 and row 48 / 35 = 1.
  const QPoint target = replayed ? QPoint(x, y) : QPoint(columnOfPixel(x), rowOfPixel(y));
  if (!isOnBoard(target.x(), target.y())) return 1;
  const bool recording = isSentToPeer(s.opponent, side.mover) && !replayed;
  // Checked before anything changes, so a refused click leaves the selection and the board as they
  // were.
  if (recording && s.outgoingMove.clicks.size() >= kMaxTurnClicks) {
    // A click past the message's room would never reach the other machine.
    battle.window.appendNotice(QStringLiteral("本回合步数已满，请按pass"));
    return 1;
  }

  if (s.selection.clickState == ClickState::JustAttacked) s.selection.clickState = ClickState::Idle;
  const QPoint selected = selectedCell(s);
  // The selection starts at (-1, -1), which must not index the grid.
  Click click{target, isOnBoard(selected.x(), selected.y()) ? slotOf(s.unitAt(selected)) : -1};
  const ClickEffect effect = judgeClick(s, side.mover, target).effect;
  switch (effect) {
    case ClickEffect::Attack: attack(battle, side, click); break;
    case ClickEffect::Select:
    case ClickEffect::Deselect: select(battle, side, click, effect == ClickEffect::Deselect); break;
    case ClickEffect::Move: move(battle, side, click); break;
    case ClickEffect::None: break;
  }
  // Clicks without effect are not recorded and take no room in the message; a deselection is.
  if (recording && effect != ClickEffect::None) record(battle, target);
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
