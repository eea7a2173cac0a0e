#pragma once
// A fight between two adjacent units: up to six exchanges, each taking health from both by the
// shares of their word lengths, their grades and levels. The exchanges are worked out first,
// then carried out on the state, then animated by the fight's painter. Used by the board
// controllers and by the computer's attacks.

#include <QPoint>
#include <array>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"

namespace cizhen {

struct Fighter {
  Side side;
  int slot;
  QPoint cell;  // column, row
};

inline constexpr int kFightExchanges = 6;

// Both units' health after one exchange.
struct Exchange {
  float targetHealth;
  float attackerHealth;
};

// What a fight comes to: its exchanges, up to the one in which a unit fell, and who fell. The
// unit that fells the other gains a level; when both fall in one exchange, both are gone.
struct FightResult {
  Fighter attacker;
  Fighter target;
  std::array<Exchange, kFightExchanges> exchanges{};
  int exchangeCount = 0;
  bool targetFell = false;
  bool attackerFell = false;

  bool someoneFell() const { return targetFell || attackerFell; }
  const Exchange& last() const { return exchanges[exchangeCount - 1]; }
};

// The length share of the target: lenT / (lenT + lenA) in single precision; 0.5 when both
// words are empty, as for equal lengths.
float lengthShare(int targetLength, int attackerLength);

// One exchange's new health of the target and of the attacker, in the order and precision of
// the rules (extended precision, then single).
float targetHealthAfterStrike(float health, float share, int attackerGrade, int attackerLevel);
float attackerHealthAfterStrike(float health, float share, int targetGrade, int targetLevel);

// The exchanges of a fight, from the units' health, grades and levels and the word table.
FightResult computeFight(const BattleState& state, const WordTable& words, const Fighter& attacker, const Fighter& target);

// Carries a fight's result out on the state: the fallen units leave the board and their slots,
// their killers gain a level, the survivors keep their new health, and no unit stays selected.
// `clearsAiOrderOfRemovedRed` comes from the side whose controller runs the fight.
void applyFight(BattleState& state, const FightResult& result, bool clearsAiOrderOfRemovedRed);

// Runs the fight: worked out, carried out, shown, then told in the window's text box.
void fight(BattleContext& battle, const Fighter& attacker, const Fighter& target, bool clearsAiOrderOfRemovedRed);

// Empties a roster slot: no word, no cell, no health, no rank (and no march order).
void freeSlot(UnitRoster& roster, int slot, bool clearOrder);

}  // namespace cizhen
