#pragma once
// The quiz window (TForm6): four-choice questions on the meanings of the words.

#include "battle/TurnEnd.h"
#include "platform/Form.h"

namespace cizhen {

class TForm6 final : public Form, public QuizLink {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);

  void showQuiz() override { showModal(); }
  int promotedSlot() const override { return promotedSlot_; }
  void clearPromotedSlot() override { promotedSlot_ = 0; }

 private:
  int promotedSlot_ = 0;
};

}  // namespace cizhen
