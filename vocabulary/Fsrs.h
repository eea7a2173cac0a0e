#pragma once
// The memory model that schedules a word's next review: FSRS-6 (the Free Spaced Repetition
// Scheduler of the open-spaced-repetition project, version 6) with its published default
// parameters, written here from its formulas.
//
// A word's memory is two numbers: its stability S, the days after which the chance of recalling
// it has fallen to 90 %, and its difficulty D, from 1 (easy) to 10 (hard). Each answer is a
// grade; the quiz gives Good for a right answer and Again for a wrong one. The game schedules
// in whole days and never adds random fuzz, so the same answers give the same days.

#include <array>

namespace cizhen {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
  double stability = 0;   // days
  double difficulty = 0;  // 1 to 10
};

class Fsrs {
 public:
  // w0 .. w19, then w20, the decay of the forgetting curve.
  using Weights = std::array<double, 21>;
  static constexpr Weights kDefaultWeights{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
                                           1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
  static constexpr double kDesiredRetention = 0.9;
  // The bounds every memory stays within.
  static constexpr double kLeastStability = 0.001;
  static constexpr double kMostStability = 36500;  // a hundred years: memory for good
  static constexpr double kLeastDifficulty = 1;
  static constexpr double kMostDifficulty = 10;

  explicit Fsrs(const Weights& weights = kDefaultWeights, double desiredRetention = kDesiredRetention);

  // The chance of recalling a word `elapsedDays` after its last review.
  double retrievability(double elapsedDays, double stability) const;
  // The memory after the first answer ever given for a word.
  MemoryState first(Grade grade) const;
  // The memory after an answer `elapsedDays` whole days after the last one; 0 is the same day,
  // which follows the short-term rule.
  MemoryState next(const MemoryState& memory, int elapsedDays, Grade grade) const;
  // Whole days until the chance of recall falls to the desired retention: at least 1.
  int intervalDays(double stability) const;

 private:
  double w(int i) const { return weights_[static_cast<unsigned>(i)]; }
  double initialDifficulty(Grade grade) const;
  double nextDifficulty(double difficulty, Grade grade) const;
  double recallStability(const MemoryState& memory, double recall, Grade grade) const;
  double forgetStability(const MemoryState& memory, double recall) const;
  double sameDayStability(double stability, Grade grade) const;

  Weights weights_;
  double desiredRetention_;
  double decay_;
  double factor_;  // chosen so that recall is 90 % after exactly S days, whatever the decay
};

}  // namespace cizhen
