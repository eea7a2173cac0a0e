/*
 * Plays a fight of up to six exchanges, drawing it as it goes. Health is carried in local
 * variables and written to the rosters only after the loop, while a death clears the slot and the
 * grid cell at once. The survivors are then drawn from what the grid still holds. The pen ends
 * green, in copy mode and one pixel wide, for the drawing routines that rely on it.
 */
#include "battle/Fight.h"

#include <cmath>

#include "battle/BoardColours.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPainter.h"
#include "battle/Media.h"
#include "platform/Canvas.h"
#include "platform/Pause.h"
#include "platform/SoundPlayer.h"
#include "vocabulary/WordTable.h"

namespace cizhen {

namespace {

constexpr int kExchanges = 6;
constexpr int kStrikeStepMs = 20;

// Rounds to single precision before comparing, so a dead unit's health is exactly 0 and never
// negative.
float clampDead(long double health) {
  const float rounded = static_cast<float>(health);
  return rounded >= 0.0f ? rounded : 0.0f;
}

void line(Canvas& canvas, QPoint from, QPoint to) {
  canvas.moveTo(from.x(), from.y());
  canvas.lineTo(to.x(), to.y());
}

// Erases a health bar and draws it anew: pen width 2, copy mode.
void redrawHealthBar(Canvas& canvas, QPoint cell, float health) {
  const int x = cellX(cell.x()), y = cellY(cell.y());
  canvas.setPenMode(PenMode::Copy);
  canvas.setPenColor(colours::kGreen);
  // A full bar of 41 pixels starts at x + 5 and ends before x + 46. The green line reaches past
  // that, and what a shorter red line leaves uncovered stays green.
  line(canvas, {x + 6, y + 29}, {x + 47, y + 29});
  canvas.setPenColor(colours::kRed);
  line(canvas, {x + 5, y + 29}, {x + 5 + static_cast<int>(std::trunc(healthBarPixels(health))), y + 29});
}

// The strike flies from the attacker to the target and back, drawn and undone in not-xor.
void animateStrike(BattleContext& battle, QPoint attackerCell, QPoint targetCell) {
  Canvas& canvas = battle.canvas;
  const QPoint from = cellCentre(attackerCell.x(), attackerCell.y()), to = cellCentre(targetCell.x(), targetCell.y());
  canvas.setPenColor(colours::kRed);
  canvas.setPenWidth(2);
  canvas.setPenMode(PenMode::NotXor);
  line(canvas, from, to);
  battle.pause.wait(kStrikeStepMs);
  // In not-xor mode a second identical line restores the pixels under the first. It must run in
  // the same direction, because a line leaves out its end point.
  line(canvas, from, to);
  battle.pause.wait(kStrikeStepMs);
  line(canvas, to, from);
  battle.pause.wait(kStrikeStepMs);
  line(canvas, to, from);
  battle.sound.play(sounds::kHit);
}

void raiseLevel(UnitRoster& roster, int slot) {
  // The level is the tens digit of the rank. Another 10 at level 9 would carry into the hundreds,
  // where entering a cell adds its rest.
  if (levelOf(roster.rank[slot]) < 9) roster.rank[slot] += 10;
}

int unitAt(const BattleState& s, QPoint cell) { return s.unitGrid[cell.y()][cell.x()]; }

// After the fight: the survivors drawn with green lettering, without concealment.
void drawSurvivor(BattleContext& battle, const Fighter& fighter) {
  const int unit = unitAt(battle.state, fighter.cell);
  // Removal has set a dead unit's cell to 0, so only a survivor passes this test.
  if (!isUnitOf(fighter.side, unit)) return;
  const int x = cellX(fighter.cell.x()), y = cellY(fighter.cell.y());
  if (const QImage* picture = unitPicture(battle.state, imageCode(unit))) battle.canvas.draw(x, y, *picture);
  drawUnitLabel(battle, fighter.side, x, y, fighter.slot, LabelStyle::Fought);
}

}  // namespace

float lengthShare(int targetLength, int attackerLength) {
  const float lenT = static_cast<float>(targetLength), lenA = static_cast<float>(attackerLength);
  if (lenT + lenA == 0.0f) return 0.5f;  // two empty words fight as equals
  // The target's part of the joint length: 6 against 4 gives 0.6.
  return static_cast<float>(lenT / (lenT + lenA));
}

// A longer target word softens the blow. With share 0.6 and an attacker of grade 2 and level 3,
// the loss is 4 + 3 + 1 + 3 = 11, so 100 falls to about 89.
float targetHealthAfterStrike(float health, float share, int attackerGrade, int attackerLevel) {
  const long double result = static_cast<long double>(health) - (1.0L - share) * 100.0L * static_cast<long double>(0.1) -
                             1.5L * attackerGrade - 1.0L - static_cast<long double>(attackerLevel);
  return clampDead(result);
}

// The share counts the other way here, and there is no fixed loss of 1. With share 0.6 and a
// target of grade 2 and level 3, the attacker loses 6 + 3 + 3 = 12.
float attackerHealthAfterStrike(float health, float share, int targetGrade, int targetLevel) {
  const long double result = static_cast<long double>(health) - static_cast<long double>(share) * 100.0L * static_cast<long double>(0.1) -
                             1.5L * targetGrade - static_cast<long double>(targetLevel);
  return clampDead(result);
}

// Both slots must be valid, since they index the rosters and the word table unchecked.
void fight(BattleContext& battle, const Fighter& attacker, const Fighter& target, bool clearsAiOrderOfRemovedRed) {
  BattleState& s = battle.state;
  Canvas& canvas = battle.canvas;
  UnitRoster& attackers = s.roster(attacker.side);
  UnitRoster& targets = s.roster(target.side);
  // The length share reads the word table at the units' slot numbers, not their words.
  const float share = lengthShare(battle.words.wordLength[target.slot], battle.words.wordLength[attacker.slot]);
  float hpT = targets.health[target.slot];
  float hpA = attackers.health[attacker.slot];
  // The health bars set their own colour and mode but not the width, and the first ones are drawn
  // before any strike animation.
  canvas.setPenWidth(2);

  for (int exchange = 0; exchange < kExchanges; ++exchange) {
    hpT = targetHealthAfterStrike(hpT, share, gradeOf(attackers.rank[attacker.slot]), levelOf(attackers.rank[attacker.slot]));
    redrawHealthBar(canvas, target.cell, hpT);
    // The target strikes back even when its health has just reached 0, so both units can die in
    // one exchange.
    hpA = attackerHealthAfterStrike(hpA, share, gradeOf(targets.rank[target.slot]), levelOf(targets.rank[target.slot]));
    redrawHealthBar(canvas, attacker.cell, hpA);
    bool removed = false;
    if (!(hpT > 0.0f)) {
      removeUnit(battle, target.side, target.slot, target.cell, clearsAiOrderOfRemovedRed);
      raiseLevel(attackers, attacker.slot);
      removed = true;
    }
    if (!(hpA > 0.0f)) {
      removeUnit(battle, attacker.side, attacker.slot, attacker.cell, clearsAiOrderOfRemovedRed);
      raiseLevel(targets, target.slot);
      removed = true;
    }
    // A death ends the fight before the strike is animated; otherwise both may survive all six
    // exchanges.
    if (removed) break;
    animateStrike(battle, attacker.cell, target.cell);
  }

  canvas.setPenColor(colours::kGreen);
  canvas.setPenMode(PenMode::Copy);
  canvas.setPenWidth(1);
  // For a unit that died this writes the same 0 that freeing its slot stored.
  targets.health[target.slot] = hpT;
  attackers.health[attacker.slot] = hpA;
  s.unitSelected = 0;
  drawSurvivor(battle, target);
  drawSurvivor(battle, attacker);
}

void freeSlot(UnitRoster& roster, int slot, bool clearOrder) {
  // A negative word index is what marks a slot as free; the computer's turn skips such slots.
  roster.wordIndex[slot] = -1;
  roster.column[slot] = 0;
  roster.row[slot] = 0;
  roster.health[slot] = 0.0f;
  roster.rank[slot] = 0;
  if (clearOrder) roster.aiOrder[slot] = 0;
}

void removeUnit(BattleContext& battle, Side side, int slot, QPoint cell, bool clearsAiOrderOfRemovedRed) {
  BattleState& s = battle.state;
  freeSlot(s.roster(side), slot, side == Side::Red && clearsAiOrderOfRemovedRed);
  s.unitGrid[cell.y()][cell.x()] = 0;
  const int x = cellX(cell.x()), y = cellY(cell.y());
  // The cell is blanked before its site is drawn, or the blank would cover the picture. The site
  // itself outlives the unit.
  eraseCell(battle, x, y);
  drawSitePicture(battle, s.siteGrid[cell.y()][cell.x()], x, y);
}

void drawSitePicture(BattleContext& battle, int siteCode, int x, int y) {
  if (const QImage* picture = sitePicture(battle.state, siteCode)) battle.canvas.draw(x, y, *picture);
}

}  // namespace cizhen
