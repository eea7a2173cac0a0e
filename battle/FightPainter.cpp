#include "battle/FightPainter.h"

#include <cmath>

#include "battle/BoardColours.h"
#include "battle/BoardGeometry.h"
#include "battle/Media.h"
#include "platform/Canvas.h"
#include "platform/Pause.h"
#include "platform/SoundPlayer.h"

namespace cizhen {

namespace {

constexpr int kStrikeStepMs = 20;

void line(Canvas& canvas, QPoint from, QPoint to) {
  canvas.moveTo(from.x(), from.y());
  canvas.lineTo(to.x(), to.y());
}

// Erases a health bar and draws it anew.
void redrawHealthBar(Canvas& canvas, QPoint cell, float health) {
  const int x = cellX(cell.x()), y = cellY(cell.y());
  canvas.setPenWidth(2);
  canvas.setPenMode(PenMode::Copy);
  canvas.setPenColor(colours::kGreen);
  line(canvas, {x + 6, y + 29}, {x + 47, y + 29});
  canvas.setPenColor(colours::kRed);
  line(canvas, {x + 5, y + 29}, {x + 5 + static_cast<int>(std::trunc(healthBarPixels(health))), y + 29});
}

// The strike flies from the attacker to the target and back, drawn and undone in not-xor.
void animateStrike(Canvas& canvas, SoundPlayer& sound, Pause& pause, QPoint attackerCell, QPoint targetCell) {
  const QPoint from = cellCentre(attackerCell.x(), attackerCell.y()), to = cellCentre(targetCell.x(), targetCell.y());
  canvas.setPenColor(colours::kRed);
  canvas.setPenWidth(2);
  canvas.setPenMode(PenMode::NotXor);
  line(canvas, from, to);
  pause.wait(kStrikeStepMs);
  line(canvas, from, to);
  pause.wait(kStrikeStepMs);
  line(canvas, to, from);
  pause.wait(kStrikeStepMs);
  line(canvas, to, from);
  sound.play(sounds::kHit);
}

// A fallen unit's cell shows its site again.
void clearFallen(const BoardView& view, QPoint cell) {
  const int x = cellX(cell.x()), y = cellY(cell.y());
  eraseCell(view, x, y);
  if (const QImage* picture = sitePicture(view.pictures, view.state.siteAt(cell))) view.canvas.draw(x, y, *picture);
}

// After the fight: the survivors drawn with green lettering, without concealment.
void drawSurvivor(const BoardView& view, const Fighter& fighter) {
  const int unit = view.state.unitAt(fighter.cell);
  if (!isUnitOf(fighter.side, unit)) return;
  const int x = cellX(fighter.cell.x()), y = cellY(fighter.cell.y());
  if (const QImage* picture = unitPicture(view.pictures, imageCode(unit))) view.canvas.draw(x, y, *picture);
  drawUnitLabel(view, fighter.side, x, y, fighter.slot, LabelStyle::Fought);
}

}  // namespace

void paintFight(const BoardView& view, SoundPlayer& sound, Pause& pause, const FightResult& result) {
  Canvas& canvas = view.canvas;
  for (int exchange = 0; exchange < result.exchangeCount; ++exchange) {
    redrawHealthBar(canvas, result.target.cell, result.exchanges[exchange].targetHealth);
    redrawHealthBar(canvas, result.attacker.cell, result.exchanges[exchange].attackerHealth);
    const bool lastOfAFall = result.someoneFell() && exchange == result.exchangeCount - 1;
    if (!lastOfAFall) {
      animateStrike(canvas, sound, pause, result.attacker.cell, result.target.cell);
      continue;
    }
    // The cells are cleared after both fallen units have left the board. Where the attacker
    // stood right below the target, the target's clearing judges that cell empty; clearing
    // the attacker's cell next covers its top row either way.
    if (result.targetFell) clearFallen(view, result.target.cell);
    if (result.attackerFell) clearFallen(view, result.attacker.cell);
  }
  canvas.setPenColor(colours::kGreen);
  canvas.setPenMode(PenMode::Copy);
  canvas.setPenWidth(1);
  drawSurvivor(view, result.target);
  drawSurvivor(view, result.attacker);
}

}  // namespace cizhen
