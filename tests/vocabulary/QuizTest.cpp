// The meaning quiz: the unit question and its promotion, wrong and repeated answers, the
// more-questions switch, the automatic run, the word list and the choices themselves.

#include <gtest/gtest.h>

#include "platform/Cp936.h"
#include <set>

#include "support/BattleHarness.h"
#include "vocabulary/Quiz.h"

namespace cizhen {
namespace {

using testing::BattleHarness;

struct RecordingMemo final : QuizMemo {
  QList<QByteArray> lines;
  void clear() override { lines.clear(); }
  void append(const QByteArray& line) override { lines.append(line); }
  bool has(const char* utf8) const { return lines.contains(cp936(utf8)); }
};

class QuizTest : public ::testing::Test {
 protected:
  explicit QuizTest(std::unique_ptr<RandomSource> random = std::make_unique<SeededRandom>(7)) : h(std::move(random)) {
    const char* words[][2] = {{"cat", "n. 猫"}, {"dog", "n. 狗"}, {"pig", "n. 猪"}, {"run", "vi. 跑"}, {"red", "adj. 红的"}};
    for (int i = 0; i < 5; ++i) h.setWord(i, words[i][0], words[i][1]);
    for (int slot = 0; slot < kBlueSlots; ++slot) h.state.blueRoster.wordIndex[slot] = -1;
    for (int slot = 0; slot < kRedSlots; ++slot) h.state.redRoster.wordIndex[slot] = -1;
  }
  void open(int opponentChoice = 0) { quiz.FormActivate(opponentChoice); }
  int wrongChoice() const { return quiz.rightChoice % 4 + 1; }

  BattleHarness h;
  RecordingMemo memo;
  Quiz quiz{{h.words, h.state, *h.random, h.pause, memo}};
};

TEST_F(QuizTest, TheUnitQuestionAsksTheUnitsWordWithFourChoices) {
  h.placeUnit(Side::Blue, 4, 2, 9, 1, 3);
  open();
  EXPECT_EQ(quiz.unitSlot, 4);
  EXPECT_EQ(quiz.questionWord, 3);
  ASSERT_EQ(memo.lines.size(), 7);
  EXPECT_EQ(memo.lines[0], "  ");
  EXPECT_EQ(memo.lines[1], " run");
  EXPECT_EQ(memo.lines[2], "  ");
  EXPECT_EQ(memo.lines[2 + quiz.rightChoice], QByteArray::number(quiz.rightChoice) + cp936(" 、 vi. 跑"));
}

struct PromotionCase {
  const char* name;
  int rank;
  int rankAfter;
  int promotedSlot;
};
void PrintTo(const PromotionCase& c, std::ostream* out) { *out << c.name; }

class PromotionTest : public QuizTest, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(PromotionTest, ARightAnswerPromotesTheUnit) {
  const PromotionCase& c = GetParam();
  h.placeUnit(Side::Blue, 2, 3, 8, c.rank % 10, 1);
  h.state.blueRoster.rank[2] = c.rank;
  open();
  quiz.answer(quiz.rightChoice);
  EXPECT_TRUE(memo.has("  OK!  你很聪明哟！ "));
  EXPECT_TRUE(memo.has("  dog 得到一个星"));
  EXPECT_EQ(memo.lines.back(), cp936("  注意写法： dog"));
  EXPECT_EQ(h.state.blueRoster.rank[2], c.rankAfter);
  EXPECT_EQ(h.state.unitGrid[8][3], unitCode(Side::Blue, c.rankAfter % 10, 2));
  EXPECT_EQ(quiz.promotedSlot, c.promotedSlot);
}

INSTANTIATE_TEST_SUITE_P(Quiz, PromotionTest,
                         ::testing::Values(PromotionCase{"grade1_to_grade2", 1, 2, 3}, PromotionCase{"grade0_resting_still_rises", 200, 201, 3},
                                           PromotionCase{"grade3_level2_to_level3", 23, 33, 3},
                                           PromotionCase{"grade3_level9_stays", 93, 93, 0},
                                           PromotionCase{"grade3_resting_stays", 123, 123, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizTest, ARedPlayerPromotesARedUnit) {
  h.placeUnit(Side::Red, 6, 3, 3, 0, 2);
  open(2);
  quiz.answer(quiz.rightChoice);
  EXPECT_EQ(h.state.redRoster.rank[6], 1);
  EXPECT_EQ(h.state.unitGrid[3][3], 61106);
}

TEST_F(QuizTest, AWrongAnswerChangesNothingOnTheBoard) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.answer(wrongChoice());
  EXPECT_TRUE(memo.has("  可惜！你还要多努力！ "));
  EXPECT_FALSE(memo.has("  OK!  你很聪明哟！ "));
  EXPECT_EQ(h.state.blueRoster.rank[2], 1);
  EXPECT_EQ(h.state.unitGrid[8][3], 62102);
  EXPECT_EQ(quiz.promotedSlot, 0);
}

TEST_F(QuizTest, ASecondAnswerIsRefused) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.answer(wrongChoice());
  const qsizetype before = memo.lines.size();
  quiz.answer(quiz.rightChoice);
  EXPECT_EQ(memo.lines.size(), before + 1);
  EXPECT_EQ(memo.lines.back(), cp936(" 不能再选！！！"));
  EXPECT_EQ(h.state.blueRoster.rank[2], 1);
}

TEST_F(QuizTest, WithoutAUnitTheQuestionIsOnTheFirstWordAndPromotesNothing) {
  open();
  EXPECT_EQ(quiz.questionWord, 0);
  EXPECT_EQ(memo.lines[1], " cat");
  quiz.answer(quiz.rightChoice);
  EXPECT_TRUE(memo.has("  OK!  你很聪明哟！ "));
  EXPECT_EQ(quiz.promotedSlot, 0);
}

TEST_F(QuizTest, MoreQuestionsModeFollowsTheClickCountModTen) {
  open();
  const struct {
    int clicks;
    bool on;
  } counts[] = {{1, true}, {2, false}, {10, false}, {11, true}, {21, true}};
  int clicked = 0;
  for (const auto& c : counts) {
    while (clicked < c.clicks) quiz.Button1Click(), ++clicked;
    EXPECT_EQ(quiz.moreQuestionsMode(), c.on) << c.clicks;
  }
}

TEST_F(QuizTest, MoreQuestionsModePromotesNothingAndAsksAgainAfterTheWait) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.Button1Click();
  quiz.answer(quiz.rightChoice);
  EXPECT_EQ(h.state.blueRoster.rank[2], 1);
  EXPECT_EQ(quiz.promotedSlot, 0);
  EXPECT_EQ(h.pause.totalMilliseconds, Quiz::kAnswerWaitMs);
  // The new question stands alone in the box, without the unit question's leading line.
  ASSERT_EQ(memo.lines.size(), 6);
  EXPECT_EQ(memo.lines[0], " " + h.words.word[quiz.questionWord]);
  quiz.answer(1);  // every answer in this mode is taken
  EXPECT_EQ(h.pause.totalMilliseconds, 2 * Quiz::kAnswerWaitMs);
}

TEST_F(QuizTest, APromotionStaysReportedWhenMoreQuestionsFollow) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.answer(quiz.rightChoice);
  ASSERT_EQ(quiz.promotedSlot, 3);
  quiz.Button1Click();
  quiz.answer(1);
  // The unit was promoted on this board; the other machine must still hear of it.
  EXPECT_EQ(quiz.promotedSlot, 3);
}

TEST_F(QuizTest, AfterTheAutomaticRunAnswersAndMoreQuestionsAreRefused) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.Button7Click();
  EXPECT_EQ(h.pause.totalMilliseconds, 20 * Quiz::kAutoRunWaitMs);
  EXPECT_TRUE(memo.has("第 10 题答案"));
  EXPECT_TRUE(memo.lines.contains(QByteArray(37, '*')));
  EXPECT_FALSE(memo.has("  OK!  你很聪明哟！ "));  // answers shown without a verdict
  quiz.answer(1);
  EXPECT_EQ(memo.lines.back(), cp936(" 不能再选！！！"));
  quiz.Button1Click();
  EXPECT_EQ(memo.lines.back(), cp936(" 不能再选！！！"));
  EXPECT_EQ(quiz.moreClicks, 0);
  EXPECT_EQ(h.state.blueRoster.rank[2], 1);
}

TEST_F(QuizTest, TheWordListShowsAllFiftySlots) {
  open();
  const int asked = quiz.questionWord, right = quiz.rightChoice;
  quiz.Button8Click();
  ASSERT_EQ(memo.lines.size(), 50 + 1 + 100);
  EXPECT_EQ(memo.lines[0], " 1:  cat");
  EXPECT_EQ(memo.lines[49], " 50:  ");
  EXPECT_EQ(memo.lines[50], " ");
  EXPECT_EQ(memo.lines[52], cp936(" n. 猫"));
  EXPECT_EQ(quiz.questionWord, asked);  // the list leaves the question as it was
  EXPECT_EQ(quiz.rightChoice, right);
}

TEST(QuizChoices, FourDistinctChoicesWithTheRightOneInPlace) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    BattleHarness h(std::make_unique<SeededRandom>(seed));
    RecordingMemo memo;
    Quiz quiz({h.words, h.state, *h.random, h.pause, memo});
    quiz.FormActivate(0);
    std::set<int> words(quiz.choiceWords.begin() + 1, quiz.choiceWords.end());
    EXPECT_EQ(words.size(), 4u) << seed;
    ASSERT_GE(quiz.rightChoice, 1);
    ASSERT_LE(quiz.rightChoice, 4);
    EXPECT_EQ(quiz.choiceWords[quiz.rightChoice], quiz.questionWord);
  }
}

TEST(QuizChoices, AGradeThreeUnitIsReplacedByASecondDraw) {
  // Draws: 0 picks the first unit (grade 3), then 1 picks the second one.
  BattleHarness h(std::make_unique<testing::ScriptedRandom>(std::deque<std::uint32_t>{0, 1}));
  for (int slot = 0; slot < kBlueSlots; ++slot) h.state.blueRoster.wordIndex[slot] = -1;
  h.placeUnit(Side::Blue, 0, 1, 1, 3, 4);
  h.placeUnit(Side::Blue, 1, 2, 2, 0, 5);
  RecordingMemo memo;
  Quiz quiz({h.words, h.state, *h.random, h.pause, memo});
  quiz.FormActivate(0);
  EXPECT_EQ(quiz.unitSlot, 1);
  EXPECT_EQ(quiz.questionWord, 5);
}

// The practice level pays for words known in more-questions mode: gold for blue on every right
// answer, five answers each time the quiz opens; the other levels and wrong answers pay nothing.
TEST_F(QuizTest, OnThePracticeLevelRightAnswersInMoreQuestionsModePayGold) {
  struct Case {
    int difficulty;
    bool right;
    int goldAfterSeven;
  };
  for (const Case& c : {Case{0, true, 10 + 5 * 3}, Case{0, false, 10}, Case{1, true, 10}}) {
    h.state.opponentMode = 0;
    h.state.difficulty = c.difficulty;
    h.state.blueGold = 10;
    open();
    quiz.Button1Click();  // 多出题
    for (int answer = 0; answer < 7; ++answer) quiz.answer(c.right ? quiz.rightChoice : wrongChoice());
    EXPECT_EQ(h.state.blueGold, c.goldAfterSeven) << c.difficulty << " " << c.right;
    open();  // the next opening pays again
    quiz.Button1Click();
    quiz.answer(quiz.rightChoice);
    EXPECT_EQ(h.state.blueGold, c.goldAfterSeven + (c.difficulty == 0 ? 3 : 0)) << "after reopening, difficulty " << c.difficulty;
  }
}

}  // namespace
}  // namespace cizhen
