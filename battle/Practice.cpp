#include "battle/Practice.h"

#include <algorithm>

#include "battle/BattleState.h"

namespace cizhen {

bool isPracticeGame(const BattleState& s) { return !isNetworkGame(s.opponent) && s.difficulty == kPracticeDifficulty; }

void startPracticeQuiz(BattleState& s) { s.practiceAnswersPaid = 0; }

bool rewardPracticeAnswer(BattleState& s) {
  if (!isPracticeGame(s) || s.practiceAnswersPaid >= kPracticeAnswersPaid) return false;
  ++s.practiceAnswersPaid;
  s.blueGold = std::min(s.blueGold + kPracticeGoldPerAnswer, kGoldCap);
  return true;
}

}  // namespace cizhen
