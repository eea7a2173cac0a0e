#pragma once
// A second way of playing blue to win, as a check that a level does not reward one player's
// habits: this one is greedy for sites. Every unit heads for a site to take, red's headquarters
// first, then the nearest town nobody else makes for, and fights on its way wherever the real
// fight routine says it comes out clearly ahead. A badly hurt unit goes into the nearest town,
// where entering heals; a unit on an own site that red threatens stays to hold it. It judges a
// step only by the red units that would stand next to it, each striking once. It plays by
// clicks on cell centres and draws no random number for the board.

#include <QPoint>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"

namespace cizhen {

class GreedyPlayer {
 public:
  explicit GreedyPlayer(std::uint32_t seed) : random_(seed) {}

  void playTurn(BattleContext& battle);

  // A draw of the player's own, for choices outside the board (the quiz's answers).
  std::uint32_t draw() { return random_(); }

 private:
  bool attackOnce(BattleContext& battle);
  void attackWhileWorthIt(BattleContext& battle);
  void moveUnit(BattleContext& battle, int slot, std::vector<QPoint>& claimed);
  std::optional<QPoint> goalOf(const BattleState& s, int slot, const std::vector<QPoint>& claimed) const;
  double stepCost(BattleContext& battle, int slot, QPoint cell, QPoint goal) const;

  void select(BattleContext& battle, QPoint cell);
  void deselect(BattleContext& battle);

  std::mt19937 random_;
};

}  // namespace cizhen
