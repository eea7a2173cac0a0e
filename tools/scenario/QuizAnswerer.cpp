#include "tools/scenario/QuizAnswerer.h"

#include <algorithm>
#include <utility>

#include "battle/BattleContext.h"

namespace cizhen {

QuizAnswerer::QuizAnswerer(BattleContext& battle, std::function<std::uint32_t()> draw, int rightPercent, int moreQuestions)
    : quiz_(QuizServices{battle.words, battle.state, battle.random, battle.pause, page_}),
      draw_(std::move(draw)),
      rightPercent_(std::clamp(rightPercent, 0, 100)),
      moreQuestions_(std::max(moreQuestions, 0)) {}

QuizAnswerer::~QuizAnswerer() = default;

void QuizAnswerer::showQuiz() {
  ++openings_;
  // Against the computer the player is blue.
  quiz_.openQuiz(Opponent::Computer);
  answerOnce();
  if (moreQuestions_ == 0) return;
  quiz_.toggleMoreQuestions();  // every further answer is followed by a new question
  for (int k = 0; k < moreQuestions_; ++k) answerOnce();
}

void QuizAnswerer::answerOnce() {
  const int right = quiz_.rightChoice;
  const bool knowsIt = static_cast<int>(draw_() % 100) < rightPercent_;
  int choice = right;
  if (!knowsIt || right < 1 || right > 4) {
    // One of the three other buttons, each as likely.
    const int base = right >= 1 && right <= 4 ? right : 1;
    choice = (base - 1 + 1 + static_cast<int>(draw_() % 3)) % 4 + 1;
  }
  ++answers_;
  rightAnswers_ += choice == right;
  quiz_.answer(choice);
}

}  // namespace cizhen
