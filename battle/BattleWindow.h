#pragma once
// The battle window (TForm4): the board, the "pass" button and the network controls.

#include "battle/BattleState.h"
#include "platform/Form.h"

namespace cizhen {

class TForm4 final : public Form {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);

  BattleState& state() { return state_; }
  const BattleState& state() const { return state_; }

 private:
  BattleState state_;
};

}  // namespace cizhen
