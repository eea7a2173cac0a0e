#pragma once
// The practice level (difficulty 0), for games against the computer only: a match that a
// learner wins by knowing words, decided within a set number of passes.
//
// - The computer starts small and in its own half: a first army of 1 to 9 units in rows 0 to
//   5 and 10 gold; it raises a unit and takes its two free promotions only every second pass.
// - Words pay: the unit question promotes as on every level, and each time the quiz opens the
//   first answers to new questions in more-questions mode (多出题) earn blue gold when right.
// - Gold heals: after buying its soldier blue spends the gold it has left on its hurt units,
//   so gold earned late in the match still counts.
// - Blue wins at once by taking red's headquarters; at the end of the last pass the side with
//   more points wins, a tie going to red: points for each site held and for each promoted unit
//   by its grade and health (see PracticeMatch.h), so that holding one's own half with units
//   that right answers promoted and gold healed wins as well as taking red's sites.
// Difficulties 1 to 3 and network games never meet these rules.

namespace cizhen {

struct BattleState;

inline constexpr int kPracticeDifficulty = 0;
inline constexpr int kPracticeGoldPerAnswer = 5;
inline constexpr int kPracticeAnswersPaid = 2;  // each time the quiz opens
inline constexpr int kPracticeRedGold = 10;
inline constexpr int kPracticeComputerPasses = 2;  // the computer raises and promotes on every second pass
inline constexpr int kPracticeArmyRows = 6;        // its first army stands in rows 0 to 5
inline constexpr int kPracticeHealthPerGold = 2;
inline constexpr int kPracticePasses = 60;  // the match is decided by the end of this pass

bool isPracticeGame(const BattleState& state);

// Whether the computer promotes, and whether it raises a unit, in this pass (before the pass
// is counted): on every pass on the other levels, on every second one here.
bool computerPromotesThisPass(const BattleState& state);
bool computerRaisesThisPass(const BattleState& state);

// The rows the computer's first army is dealt over: its half of the board here, its half and
// the middle rows on the other levels.
int computerArmyRows(const BattleState& state);

// The quiz opens: the count of answers starts again.
void startPracticeQuiz(BattleState& state);

// An answer to a new question in more-questions mode. Only the first kPracticeAnswersPaid
// answers of an opening count, right or wrong, so that answering on until enough guesses hit
// buys nothing; the right ones among them earn gold. True when this one did.
bool rewardPracticeAnswer(BattleState& state, bool right);

// The answers of this opening that still count.
int practiceAnswersLeft(const BattleState& state);

// Blue's gold after its soldier is bought heals its hurt units on the board, in slot order, one
// gold for kPracticeHealthPerGold points of health. Only on the practice level.
void healWithGold(BattleState& state);

}  // namespace cizhen
