#pragma once
// The practice level (difficulty 0), for games against the computer only. The computer is a
// gentler opponent: a first army of 1 to 9 units, 10 gold to start with like blue, and its two
// free promotions only every third pass. Words learnt pay: every right answer in the quiz's
// more-questions mode (多出题) earns blue gold, up to a few answers each time the quiz opens,
// and the unit question promotes as on every level. So the better a player knows the words,
// the likelier the win. Difficulties 1 to 3 and network games never meet these rules.

namespace cizhen {

struct BattleState;

inline constexpr int kPracticeDifficulty = 0;
inline constexpr int kPracticeGoldPerAnswer = 3;
inline constexpr int kPracticeAnswersPaid = 5;  // each time the quiz opens
inline constexpr int kPracticeRedGold = 10;
inline constexpr int kPracticePromotionPasses = 3;  // the computer promotes on every third pass

bool isPracticeGame(const BattleState& state);

// The quiz opens: the count of paid answers starts again.
void startPracticeQuiz(BattleState& state);

// A right answer in more-questions mode. True when it earned gold.
bool rewardPracticeAnswer(BattleState& state);

}  // namespace cizhen
