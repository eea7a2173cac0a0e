#pragma once
// A player that plays blue to win, as the measure of how hard the computer is. Each pass it
// looks at every unit of its own: it attacks where the fight comes out in its favour (fights are
// foreseen by running the real fight on a copy of the battle), sends hurt units into towns,
// where entering heals, takes red and neutral towns, and otherwise closes in on the nearest
// enemy or town without stepping where red's answer would kill it. It keeps the arsenal free
// so that new units can be raised. It plays by clicks on cell centres, as a player does, and
// draws no random number for the board: the same game gives the same clicks.

#include <QPoint>
#include <cstdint>
#include <optional>
#include <random>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "platform/Canvas.h"
#include "tools/doubles/Doubles.h"

namespace cizhen {

struct WordTable;

// The outcome of one fight as the rules would run it: both healths afterwards.
struct FightForecast {
  float attackerHealth = 0.0f;
  float targetHealth = 0.0f;
};

// The fight arithmetic alone: six exchanges at most, stopping at the first death.
FightForecast forecastFight(const WordTable& words, int attackerSlot, float attackerHealth, int attackerRank, int targetSlot,
                            float targetHealth, int targetRank);

// The health blue's unit in `slot` may keep through red's next turn: every red unit next to it
// attacks it by the computer's rule, and a red unit two cells away that would close in on a
// weak target does too. 0 when it would not survive.
float healthAfterRedTurn(const BattleState& state, const WordTable& words, int slot);

class TacticalPlayer {
 public:
  explicit TacticalPlayer(std::uint32_t seed) : random_(seed) {}

  void playTurn(BattleContext& battle);

  // A draw of the player's own, for choices outside the board (the quiz's answers).
  std::uint32_t draw() { return random_(); }

 private:
  struct Plan {
    int slot = -1;
    QPoint from;
    std::optional<QPoint> moveTo;
    std::optional<QPoint> target;
    double score = 0.0;
  };

  std::optional<Plan> bestAttack(BattleContext& battle);
  std::optional<Plan> evaluateAttack(BattleContext& battle, int slot, QPoint from, std::optional<QPoint> moveTo, QPoint target);
  void moveUnit(BattleContext& battle, int slot);
  double destinationScore(BattleContext& battle, int slot, QPoint from, QPoint to);
  void carryOut(BattleContext& battle, const Plan& plan);

  void click(BattleContext& battle, QPoint cell);
  void deselect(BattleContext& battle);
  BattleState played(BattleContext& battle, std::initializer_list<QPoint> clicks);

  std::mt19937 random_;
  // What the foreseen fights and moves draw on: nothing anybody sees or hears.
  Canvas canvas_ = Canvas::blind();
  testing::SilentSound sound_;
  testing::NoWait pause_;
  testing::ScriptedRandom noDraws_;
  testing::SilentHooks hooks_;
};

}  // namespace cizhen
