#pragma once
// Whole games against the computer, headless and fast: the computer plays red by its rules, a
// scripted player plays blue, with random legal clicks or with the judgement of one of the
// players that play to win. After every pass the state is checked for holding together, so that
// a rule that corrupts the board is found by playing.

#include <QString>
#include <cstdint>
#include <optional>

namespace cizhen {

struct BattleState;

// Random clicks; the tactical player's foreseen fights; the greedy player's run for sites; the
// forward player's march up the board; the defensive player's hold on its own half.
enum class BluePlayer { Random, Tactical, Greedy, Forward, Defensive };

struct SelfPlayOptions {
  int difficulty = 1;
  int passLimit = 300;
  QString wordFile;  // a word list to import; the game's first sample list by default
  BluePlayer player = BluePlayer::Random;
  // The chance in percent that blue answers a quiz question right. Unset, the players that play
  // to win answer every question right and the random player meets no quiz at all, as its games
  // always have; set, all answer through the real quiz.
  std::optional<int> quizRightPercent;
  // Answers given in the quiz's more-questions mode after the first question of each opening.
  int moreQuestions = 0;
};

struct SelfPlayResult {
  enum class Winner { None, Red, Blue, Both };
  Winner winner = Winner::None;
  int passes = 0;
  int quizAnswers = 0;  // questions blue answered, more-questions mode included
  int rightQuizAnswers = 0;
  QString brokenCheck;  // empty while the state held together
};

// The word list a game with these options imports: the given file or the first sample list.
QString selfPlayWordFile(const SelfPlayOptions& options);

// Whether that list can be read and holds at least one word.
bool selfPlayWordsAvailable(const SelfPlayOptions& options);

// Plays one game from `seed`.
SelfPlayResult playSelfGame(std::uint32_t seed, const SelfPlayOptions& options);

// What is wrong with the state, or an empty string: every living slot stands on a cell whose
// code names it, every code names a living slot, grades agree, health and gold are in range.
QString checkBattleConsistency(const BattleState& state);

}  // namespace cizhen
