#pragma once
// A fight between two adjacent units: up to six exchanges, each taking health from both by the
// shares of their word lengths, their grades and levels, animated and with its sound. Used by
// the board controllers and by the computer's attacks.

#include <QPoint>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"

namespace cizhen {

struct Fighter {
  Side side;
  int slot;
  QPoint cell;  // column, row
};

// The length share of the target: lenT / (lenT + lenA) in single precision; 0.5 when both
// words are empty, as for equal lengths.
float lengthShare(int targetLength, int attackerLength);

// One exchange's new health of the target and of the attacker, in the order and precision of
// the rules (extended precision, then single).
float targetHealthAfterStrike(float health, float share, int attackerGrade, int attackerLevel);
float attackerHealthAfterStrike(float health, float share, int targetGrade, int targetLevel);

// Runs the fight. `clearsAiOrderOfRemovedRed` comes from the side whose controller runs it.
void fight(BattleContext& battle, const Fighter& attacker, const Fighter& target, bool clearsAiOrderOfRemovedRed);

// Empties a roster slot: no word, no cell, no health, no rank (and no march order).
void freeSlot(UnitRoster& roster, int slot, bool clearOrder);

// Takes a dead unit off the board and out of its roster, and shows the cell's site again.
void removeUnit(BattleContext& battle, Side side, int slot, QPoint cell, bool clearsAiOrderOfRemovedRed);

// The picture of a site kind on the board (kinds 1 to 5, 7, 8), or nothing.
void drawSitePicture(BattleContext& battle, int siteCode, int x, int y);

}  // namespace cizhen
