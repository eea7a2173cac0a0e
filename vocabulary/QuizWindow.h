#pragma once
// The quiz window (TForm6): four-choice questions on the meanings of the words. The turn end
// opens it; a right answer to its first question promotes one of the player's units.

#include "battle/TurnEnd.h"
#include "platform/EventLoopPause.h"
#include "platform/Form.h"
#include "vocabulary/Quiz.h"

class QPlainTextEdit;

namespace cizhen {

struct StartOptions;

struct QuizWindowServices {
  const WordTable& words;
  BattleState& battle;
  RandomSource& random;
  const StartOptions& startOptions;
};

class TForm6 final : public Form, public QuizLink, private QuizMemo {
  Q_OBJECT
 public:
  explicit TForm6(QuizWindowServices services, QWidget* parent = nullptr);

  void showQuiz() override { showModal(); }
  int promotedSlot() const override { return quiz_.promotedSlot; }
  void clearPromotedSlot() override { quiz_.promotedSlot = 0; }

  Quiz& quiz() { return quiz_; }
  QPlainTextEdit* memo() const { return Memo1; }

  void FormActivate() override;

 private:
  void clear() override;
  void append(const QByteArray& cp936Line) override;
  void buildControls();

  const StartOptions& startOptions_;
  EventLoopPause pause_;
  Quiz quiz_;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace cizhen
