#pragma once
// A third way of playing blue, for checking that a level holds against a cautious player: this
// one defends. It keeps its units in its own half, one on each own and neutral site there,
// strikes only at red units that come near, where the real fight routine says it wins or comes
// out clearly ahead, and heals its hurt units in towns. In the last third of the match it
// goes for red's sites with the units it can spare. It plays by clicks on cell centres and
// draws no random number for the board.

#include <QPoint>
#include <cstdint>
#include <random>
#include <vector>

#include "battle/BattleContext.h"

namespace cizhen {

class DefensivePlayer {
 public:
  explicit DefensivePlayer(std::uint32_t seed) : random_(seed) {}

  void playTurn(BattleContext& battle);

  // A draw of the player's own, for choices outside the board (the quiz's answers).
  std::uint32_t draw() { return random_(); }

 private:
  bool strikeOnce(BattleContext& battle);
  void placeUnit(BattleContext& battle, int slot, std::vector<QPoint>& taken);

  std::mt19937 random_;
};

}  // namespace cizhen
