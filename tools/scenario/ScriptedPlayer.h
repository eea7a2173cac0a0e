#pragma once
// A player made of random legal clicks, for games nobody watches: every unit of its side in
// turn, in random order, attacks an enemy neighbour when it can, mostly holds the own sites it
// stands on, moves (mostly towards the enemy's home rows) when it can, and is left alone
// otherwise. Its clicks go through the pointer input, as a player's do.

#include <cstdint>
#include <random>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"

namespace cizhen {

class ScriptedPlayer {
 public:
  ScriptedPlayer(Side side, std::uint32_t seed) : side_(side), random_(seed) {}

  void playTurn(BattleContext& battle);

  // A draw of the player's own, for choices outside the board (the quiz's answers).
  std::uint32_t draw() { return random_(); }

 private:
  void click(BattleContext& battle, QPoint cell);
  bool attackFrom(BattleContext& battle, QPoint cell);
  void playUnit(BattleContext& battle, int slot);

  Side side_;
  std::mt19937 random_;
};

}  // namespace cizhen
