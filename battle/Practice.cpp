/*
 * Bends the ordinary rules for a practice game by reading and changing the battle state. Outside
 * practice the pass tests answer true and the rewards and healing do nothing, so callers need not
 * ask for the level first.
 */
#include "battle/Practice.h"

#include <algorithm>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"

namespace cizhen {

namespace {

constexpr float kFullHealth = 100.0f;

// A living blue unit whose cell holds it: only units in play are healed.
bool standsOnBoard(const UnitRoster& blue, const BattleState& s, int slot) {
  // The position is tested before it indexes unitGrid in the next line.
  if (blue.wordIndex[slot] < 0 || !isOnBoard(blue.column[slot], blue.row[slot])) return false;
  const int unit = s.unitGrid[blue.row[slot]][blue.column[slot]];
  return isBlueUnit(unit) && slotOf(unit) == slot;
}

}  // namespace

bool isPracticeGame(const BattleState& s) { return !isNetworkGame(s.opponent) && s.difficulty == kPracticeDifficulty; }

// On the practice level passes 0, 2 and 4 give true, 1 and 3 false.
bool computerPromotesThisPass(const BattleState& s) { return !isPracticeGame(s) || s.passCount % kPracticeComputerPasses == 0; }

bool computerRaisesThisPass(const BattleState& s) { return !isPracticeGame(s) || s.passCount % kPracticeComputerPasses == 0; }

int computerArmyRows(const BattleState& s) { return isPracticeGame(s) ? kPracticeArmyRows : 12; }

void startPracticeQuiz(BattleState& s) { s.practiceAnswersGiven = 0; }

bool rewardPracticeAnswer(BattleState& s, bool right) {
  if (!isPracticeGame(s) || s.practiceAnswersGiven >= kPracticeAnswersPaid) return false;
  // Counted before the answer is judged, so a wrong one uses up a paid chance too.
  ++s.practiceAnswersGiven;
  if (!right) return false;
  s.blueGold = std::min(s.blueGold + kPracticeGoldPerAnswer, kGoldCap);
  return true;
}

int practiceAnswersLeft(const BattleState& s) { return std::max(kPracticeAnswersPaid - s.practiceAnswersGiven, 0); }

void healWithGold(BattleState& s) {
  if (!isPracticeGame(s)) return;
  UnitRoster& blue = s.blueRoster;
  // Lower slots are served first, and the loop ends as soon as the gold is gone.
  for (int slot = 0; slot < blue.slotLimit && blue.isSlot(slot) && s.blueGold > 0; ++slot) {
    if (!standsOnBoard(blue, s, slot)) continue;
    // Whole gold only, never past full health.
    const int price = std::min(static_cast<int>((kFullHealth - blue.health[slot]) / kPracticeHealthPerGold), s.blueGold);
    // At health 75 the missing 25 points allow 12 whole gold, which heals to 99; with only 5 gold
    // left it heals to 85.
    s.blueGold -= price;
    blue.health[slot] += static_cast<float>(price * kPracticeHealthPerGold);
  }
}

}  // namespace cizhen
