#pragma once
// Whole games against the computer, headless and fast: the computer plays red by its rules, a
// scripted player plays blue with random legal clicks. After every pass the state is checked
// for holding together, so that a rule that corrupts the board is found by playing.

#include <QString>
#include <cstdint>

namespace cizhen {

struct BattleState;

struct SelfPlayOptions {
  int difficulty = 1;
  int passLimit = 300;
  QString wordFile;  // a word list to import; the game's first sample list by default
};

struct SelfPlayResult {
  enum class Winner { None, Red, Blue, Both };
  Winner winner = Winner::None;
  int passes = 0;
  QString brokenCheck;  // empty while the state held together
};

// Plays one game from `seed`.
SelfPlayResult playSelfGame(std::uint32_t seed, const SelfPlayOptions& options);

// What is wrong with the state, or an empty string: every living slot stands on a cell whose
// code names it, every code names a living slot, grades agree, health and gold are in range.
QString checkBattleConsistency(const BattleState& state);

}  // namespace cizhen
