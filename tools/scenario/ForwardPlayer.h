#pragma once
// The cheapest sound way of playing blue: a beginner's. Every unit marches straight up the
// board towards red's home rows, a step aside when the cell ahead is taken, attacks the
// weakest red unit next to it unless the real fight routine says it would fall, and never
// holds back or heals on purpose. Only the quiz makes it stronger. It plays by clicks on cell
// centres and draws no random number for the board.

#include <QPoint>
#include <cstdint>
#include <random>

#include "battle/BattleContext.h"

namespace cizhen {

class ForwardPlayer {
 public:
  explicit ForwardPlayer(std::uint32_t seed) : random_(seed) {}

  void playTurn(BattleContext& battle);

  // A draw of the player's own, for choices outside the board (the quiz's answers).
  std::uint32_t draw() { return random_(); }

 private:
  void attackFrom(BattleContext& battle, int slot);
  void stepForward(BattleContext& battle, int slot);

  std::mt19937 random_;
};

}  // namespace cizhen
