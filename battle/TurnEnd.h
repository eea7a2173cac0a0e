#pragma once
// "pass": the end of a turn, in one fixed order. The finished turn goes to the other machine,
// the quiz may appear, the board is redrawn while both sides' presence is counted, the game
// ends when a side has nothing left, the computer plays, both economies run, the status line
// and the year are drawn, and in network play the turn is handed over.

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/TurnRecord.h"

namespace cizhen {

// The quiz window as the turn end sees it.
class QuizLink {
 public:
  virtual ~QuizLink() = default;
  // Shows the quiz modally and returns when it is closed.
  virtual void showQuiz() = 0;
  // The slot of the unit the quiz promoted, 0 or less for none; cleared once reported.
  virtual int promotedSlot() const = 0;
  virtual void clearPromotedSlot() = 0;
};

// No quiz window: a battle nobody answers quizzes in.
class NoQuiz final : public QuizLink {
 public:
  void showQuiz() override {}
  int promotedSlot() const override { return 0; }
  void clearPromotedSlot() override {}
};

struct TurnEndLinks {
  TurnSender& peer;
  QuizLink& quiz;
};

// The price of a unit: the length of its word, at most kHighestPrice.
inline constexpr int kHighestPrice = 9;
int unitPrice(int wordLength);

// The gold a side's sites bring at the end of its pass: one for its headquarters and one for
// each of its towns.
int siteIncome(const BattleState& s, Side side);

// The quiz opens from the fifth pass on (when the opponent has a soldier).
inline constexpr bool quizIsDue(int passCount) { return passCount > 3; }

// Slots 0 to slotLimit - 1 whose word index is above 0: a unit carrying word 0 is not counted.
int soldierCount(const UnitRoster& roster);

// The local player's "pass": the whole turn end above, or a line saying why it does nothing.
void passTurn(BattleContext& battle, TurnEndLinks& links);

// A game is under way once a turn has changed hands: this machine has passed, or, on the second
// mover's machine, the first mover's turn has arrived.
bool gameUnderWay(const BattleState& s);

}  // namespace cizhen
