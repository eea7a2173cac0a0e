/*
 * Works out a fight in full before the state changes. computeFight repeats the two strike formulas
 * on local copies of the health and records each exchange; applyFight then writes the outcome to
 * the rosters and the board. fight ties these to the report and the painter, and the order of its
 * calls matters.
 */
#include "battle/Fight.h"

#include "battle/BoardGeometry.h"
#include "battle/FightPainter.h"
#include "battle/FightReport.h"
#include "battle/WordTable.h"

namespace cizhen {

namespace {

// Rounds to single precision before comparing, so the stored value is the one judged; a NaN fails
// the comparison and becomes 0.
float clampDead(long double health) {
  const float rounded = static_cast<float>(health);
  return rounded >= 0.0f ? rounded : 0.0f;
}

// A level is 10 in the rank, so the last digit stays as it is; at level 9 nothing is added.
void raiseLevel(UnitRoster& roster, int slot) {
  if (levelOf(roster.rank[slot]) < 9) roster.rank[slot] += 10;
}

// Takes a dead unit off the board and out of its roster.
void removeUnit(BattleState& s, const Fighter& fallen, bool clearsAiOrderOfRemovedRed) {
  freeSlot(s.roster(fallen.side), fallen.slot, fallen.side == Side::Red && clearsAiOrderOfRemovedRed);
  s.unitAt(fallen.cell) = 0;
}

}  // namespace

// For example, a target length of 4 against an attacker length of 6 gives 4 / 10 = 0.4.
float lengthShare(int targetLength, int attackerLength) {
  const float lenT = static_cast<float>(targetLength), lenA = static_cast<float>(attackerLength);
  if (lenT + lenA == 0.0f) return 0.5f;  // two empty words fight as equals
  return static_cast<float>(lenT / (lenT + lenA));
}

// With health 50, share 0.4, attacker grade 2 and level 3, the loss is 6 + 3 + 1 + 3 = 13, leaving
// about 37.
float targetHealthAfterStrike(float health, float share, int attackerGrade, int attackerLevel) {
  const long double result = static_cast<long double>(health) - (1.0L - share) * 100.0L * static_cast<long double>(0.1) -
                             1.5L * attackerGrade - 1.0L - static_cast<long double>(attackerLevel);
  return clampDead(result);
}

// Uses the target's share itself and has no fixed loss of 1: health 50, share 0.4, target grade 1
// and level 2 lose 4 + 1.5 + 2, leaving about 42.5.
float attackerHealthAfterStrike(float health, float share, int targetGrade, int targetLevel) {
  const long double result = static_cast<long double>(health) - static_cast<long double>(share) * 100.0L * static_cast<long double>(0.1) -
                             1.5L * targetGrade - static_cast<long double>(targetLevel);
  return clampDead(result);
}

FightResult computeFight(const BattleState& s, const WordTable& words, const Fighter& attacker, const Fighter& target) {
  const UnitRoster& attackers = s.roster(attacker.side);
  const UnitRoster& targets = s.roster(target.side);
  // The length share reads the word table at the units' slot numbers, not their words.
  const float share = lengthShare(words.wordLength[target.slot], words.wordLength[attacker.slot]);
  const int attackerRank = attackers.rank[attacker.slot], targetRank = targets.rank[target.slot];
  FightResult result{attacker, target};
  float hpT = targets.health[target.slot];
  float hpA = attackers.health[attacker.slot];
  // Both strikes of an exchange are worked out before either fall is judged, so a falling target
  // still strikes back and both can fall together. The first exchange always runs, which last()
  // relies on.
  while (result.exchangeCount < kFightExchanges && !result.someoneFell()) {
    hpT = targetHealthAfterStrike(hpT, share, gradeOf(attackerRank), levelOf(attackerRank));
    hpA = attackerHealthAfterStrike(hpA, share, gradeOf(targetRank), levelOf(targetRank));
    result.exchanges[result.exchangeCount++] = {hpT, hpA};
    result.targetFell = !(hpT > 0.0f);
    result.attackerFell = !(hpA > 0.0f);
  }
  return result;
}

void applyFight(BattleState& s, const FightResult& result, bool clearsAiOrderOfRemovedRed) {
  UnitRoster& attackers = s.roster(result.attacker.side);
  UnitRoster& targets = s.roster(result.target.side);
  // In this order, as the rules always took them: when both fall, the target's emptied slot
  // still takes the attacker's level, and the attacker's own gain goes with its slot.
  if (result.targetFell) {
    removeUnit(s, result.target, clearsAiOrderOfRemovedRed);
    raiseLevel(attackers, result.attacker.slot);
  }
  if (result.attackerFell) {
    removeUnit(s, result.attacker, clearsAiOrderOfRemovedRed);
    raiseLevel(targets, result.target.slot);
  }
  // Written after the removals without harm: a fallen unit's last health is already 0, the value
  // its freed slot holds.
  targets.health[result.target.slot] = result.last().targetHealth;
  attackers.health[result.attacker.slot] = result.last().attackerHealth;
  s.selection.unitSelected = false;
}

// The report is built while the fallen units still have their slots and cells. Painting follows
// applyFight because the painter reads the board to tell which units survived.
void fight(BattleContext& battle, const Fighter& attacker, const Fighter& target, bool clearsAiOrderOfRemovedRed) {
  const FightResult result = computeFight(battle.state, battle.words, attacker, target);
  const FightReport report = reportFight(battle.state, battle.words, result);
  applyFight(battle.state, result, clearsAiOrderOfRemovedRed);
  paintFight(battle, battle.sound, battle.pause, result);
  battle.window.reportFight(report);
}

// The word index of -1 is what marks the slot as free; column 0, row 0 is also a real cell.
// Without clearOrder the old march order stays in the slot.
void freeSlot(UnitRoster& roster, int slot, bool clearOrder) {
  roster.wordIndex[slot] = -1;
  roster.column[slot] = 0;
  roster.row[slot] = 0;
  roster.health[slot] = 0.0f;
  roster.rank[slot] = 0;
  if (clearOrder) roster.aiOrder[slot] = 0;
}

}  // namespace cizhen
