#include "vocabulary/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace cizhen {

namespace {

double clampStability(double stability) { return std::clamp(stability, Fsrs::kLeastStability, Fsrs::kMostStability); }
double clampDifficulty(double difficulty) { return std::clamp(difficulty, Fsrs::kLeastDifficulty, Fsrs::kMostDifficulty); }
double gradeValue(Grade grade) { return static_cast<double>(grade); }

}  // namespace

Fsrs::Fsrs(const Weights& weights, double desiredRetention)
    : weights_(weights), desiredRetention_(desiredRetention), decay_(weights[20]), factor_(std::pow(0.9, -1.0 / decay_) - 1) {}

double Fsrs::retrievability(double elapsedDays, double stability) const {
  return std::pow(1 + factor_ * std::max(0.0, elapsedDays) / stability, -decay_);
}

// D0(G) = w4 - e^(w5 (G - 1)) + 1, before clamping: the mean reversion below aims at the
// unclamped value for Easy.
double Fsrs::initialDifficulty(Grade grade) const { return w(4) - std::exp(w(5) * (gradeValue(grade) - 1)) + 1; }

MemoryState Fsrs::first(Grade grade) const {
  return {clampStability(w(static_cast<int>(grade) - 1)), clampDifficulty(initialDifficulty(grade))};
}

// Good leaves the difficulty; Again raises it, Easy lowers it. The step shrinks as D nears 10
// (linear damping), and a small pull towards D0(Easy) keeps words from sticking at the top.
double Fsrs::nextDifficulty(double difficulty, Grade grade) const {
  const double step = -w(6) * (gradeValue(grade) - 3);
  const double damped = difficulty + step * (10 - difficulty) / 9;
  return clampDifficulty(w(7) * initialDifficulty(Grade::Easy) + (1 - w(7)) * damped);
}

// A word recalled: the stability grows, more for an easy word, a young memory and a recall that
// was unlikely.
double Fsrs::recallStability(const MemoryState& memory, double recall, Grade grade) const {
  const double hardPenalty = grade == Grade::Hard ? w(15) : 1;
  const double easyBonus = grade == Grade::Easy ? w(16) : 1;
  const double growth = std::exp(w(8)) * (11 - memory.difficulty) * std::pow(memory.stability, -w(9)) *
                        (std::exp(w(10) * (1 - recall)) - 1) * hardPenalty * easyBonus;
  return memory.stability * (1 + growth);
}

// A word forgotten: a new, short stability, never longer than the same-day rule would leave it.
double Fsrs::forgetStability(const MemoryState& memory, double recall) const {
  const double longTerm =
      w(11) * std::pow(memory.difficulty, -w(12)) * (std::pow(memory.stability + 1, w(13)) - 1) * std::exp(w(14) * (1 - recall));
  const double shortTerm = memory.stability / std::exp(w(17) * w(18));
  return std::min(longTerm, shortTerm);
}

// S' = S e^(w17 (G - 3 + w18)) S^(-w19): a second answer on one day moves the stability a
// little; a right one never lowers it.
double Fsrs::sameDayStability(double stability, Grade grade) const {
  double increase = std::exp(w(17) * (gradeValue(grade) - 3 + w(18))) * std::pow(stability, -w(19));
  if (grade >= Grade::Good) increase = std::max(increase, 1.0);
  return stability * increase;
}

MemoryState Fsrs::next(const MemoryState& memory, int elapsedDays, Grade grade) const {
  double stability = 0;
  if (elapsedDays <= 0) {
    stability = sameDayStability(memory.stability, grade);
  } else {
    const double recall = retrievability(elapsedDays, memory.stability);
    stability = grade == Grade::Again ? forgetStability(memory, recall) : recallStability(memory, recall, grade);
  }
  return {clampStability(stability), nextDifficulty(memory.difficulty, grade)};
}

int Fsrs::intervalDays(double stability) const {
  const double days = stability / factor_ * (std::pow(desiredRetention_, -1.0 / decay_) - 1);
  return std::max(1, static_cast<int>(std::lround(days)));
}

}  // namespace cizhen
