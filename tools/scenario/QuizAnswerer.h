#pragma once
// The quiz of a game nobody watches: the real quiz rules, answered by a scripted player. Each
// opening asks its question on one of blue's units as the quiz window does, and the answer is
// right with a given chance, drawn from the player's own random numbers so that the choice never
// moves the battle's random sequence (the quiz itself still draws its questions from it, as the
// window's does). Optionally the player goes on in the more-questions mode for a few answers.

#include <cstdint>
#include <functional>

#include "battle/TurnEnd.h"
#include "vocabulary/Quiz.h"

namespace cizhen {

struct BattleContext;

class QuizAnswerer final : public QuizLink {
 public:
  // `draw` gives the player's own random numbers; `rightPercent` is 0 to 100; `moreQuestions`
  // answers are given in the more-questions mode after the first question of each opening.
  QuizAnswerer(BattleContext& battle, std::function<std::uint32_t()> draw, int rightPercent, int moreQuestions = 0);
  ~QuizAnswerer() override;

  void showQuiz() override;
  int promotedSlot() const override { return quiz_.promotedSlot; }
  void clearPromotedSlot() override { quiz_.promotedSlot = 0; }

  int openings() const { return openings_; }
  int answers() const { return answers_; }
  int rightAnswers() const { return rightAnswers_; }

 private:
  void answerOnce();

  class SilentPage final : public QuizPage {
   public:
    void clear() override {}
    void append(const QByteArray&) override {}
  };

  SilentPage page_;
  Quiz quiz_;
  std::function<std::uint32_t()> draw_;
  int rightPercent_;
  int moreQuestions_;
  int openings_ = 0;
  int answers_ = 0;
  int rightAnswers_ = 0;
};

}  // namespace cizhen
