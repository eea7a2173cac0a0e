// The meaning quiz: the unit question and its promotion, wrong and repeated answers, the
// more-questions switch, the automatic run, the word list and the choices themselves.

#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "battle/Practice.h"
#include "platform/Cp936.h"
#include "support/BattleHarness.h"
#include "vocabulary/AnswerRecord.h"
#include "vocabulary/MissedWords.h"
#include "vocabulary/Quiz.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen {
namespace {

using testing::BattleHarness;

struct RecordingPage final : QuizPage {
  QList<QByteArray> lines;
  QList<QByteArray> everLines;  // every line appended, also those cleared since
  void clear() override { lines.clear(); }
  void append(const QByteArray& line) override {
    lines.append(line);
    everLines.append(line);
  }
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
  void open(Opponent opponent = Opponent::Computer) { quiz.openQuiz(opponent); }
  int wrongChoice() const { return quiz.rightChoice % 4 + 1; }

  BattleHarness h;
  RecordingPage page;
  Quiz quiz{{h.words, h.state, *h.random, h.pause, page}};
};

TEST_F(QuizTest, TheUnitQuestionAsksTheUnitsWordWithFourChoices) {
  h.placeUnit(Side::Blue, 4, 2, 9, 1, 3);
  open();
  EXPECT_EQ(quiz.unitSlot, 4);
  EXPECT_EQ(quiz.questionWord, 3);
  ASSERT_EQ(page.lines.size(), 7);
  EXPECT_EQ(page.lines[0], "  ");
  EXPECT_EQ(page.lines[1], " run");
  EXPECT_EQ(page.lines[2], "  ");
  EXPECT_EQ(page.lines[2 + quiz.rightChoice], QByteArray::number(quiz.rightChoice) + cp936(" 、 vi. 跑"));
}

// A rank packs three values in decimal: the grade in the units, the level in the tens, the rest
// turns from the hundreds up. So 123 is grade 3, level 2, one rest turn. promotedSlot is the
// roster slot plus one, which leaves 0 free for "no promotion"; slot 2 is reported as 3.
struct PromotionCase {
  const char* name;
  int rank;
  int rankAfter;
  int promotedSlot;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of raw bytes.
void PrintTo(const PromotionCase& c, std::ostream* out) { *out << c.name; }

class PromotionTest : public QuizTest, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(PromotionTest, ARightAnswerPromotesTheUnit) {
  const PromotionCase& c = GetParam();
  h.placeUnit(Side::Blue, 2, 3, 8, c.rank % 10, 1);
  h.state.blueRoster.rank[2] = c.rank;
  open();
  quiz.answer(quiz.rightChoice);
  EXPECT_TRUE(page.has("  OK!  你很聪明哟！ "));
  // The page announces a promotion only when there was one, and otherwise says why not.
  const char* unitLine = c.promotedSlot != 0 ? "  dog 得到一个星"
                         : c.rank >= 100     ? "  dog 在休息，这次没有升级"
                                             : "  dog 已到最高级，没有升级";
  EXPECT_TRUE(page.has(unitLine)) << unitLine;
  EXPECT_EQ(page.has("  dog 得到一个星"), c.promotedSlot != 0);
  EXPECT_EQ(page.lines.back(), cp936("  注意写法： dog"));
  EXPECT_EQ(h.state.blueRoster.rank[2], c.rankAfter);
  EXPECT_EQ(h.state.unitGrid[8][3], unitCode(Side::Blue, c.rankAfter % 10, 2));
  EXPECT_EQ(quiz.promotedSlot, c.promotedSlot);
}

INSTANTIATE_TEST_SUITE_P(Quiz, PromotionTest,
                         ::testing::Values(PromotionCase{"grade1_to_grade2", 1, 2, 3},
                                           PromotionCase{"grade0_resting_still_rises", 200, 201, 3},
                                           PromotionCase{"grade3_level2_to_level3", 23, 33, 3},
                                           PromotionCase{"grade3_level9_stays", 93, 93, 0},
                                           PromotionCase{"grade3_resting_stays", 123, 123, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizTest, ARedPlayerPromotesARedUnit) {
  h.placeUnit(Side::Red, 6, 3, 3, 0, 2);
  open(Opponent::NetworkSecondMover);
  quiz.answer(quiz.rightChoice);
  EXPECT_EQ(h.state.redRoster.rank[6], 1);
  EXPECT_EQ(h.state.unitGrid[3][3], 61106);
}

TEST_F(QuizTest, AWrongAnswerChangesNothingOnTheBoard) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.answer(wrongChoice());
  EXPECT_TRUE(page.has("  可惜！你还要多努力！ "));
  EXPECT_FALSE(page.has("  OK!  你很聪明哟！ "));
  EXPECT_EQ(h.state.blueRoster.rank[2], 1);
  EXPECT_EQ(h.state.unitGrid[8][3], 62102);
  EXPECT_EQ(quiz.promotedSlot, 0);
}

TEST_F(QuizTest, ASecondAnswerIsRefused) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.answer(wrongChoice());
  const qsizetype before = page.lines.size();
  quiz.answer(quiz.rightChoice);
  EXPECT_EQ(page.lines.size(), before + 1);
  EXPECT_EQ(page.lines.back(), cp936(" 不能再选！！！"));
  EXPECT_EQ(h.state.blueRoster.rank[2], 1);
}

TEST_F(QuizTest, WithoutAUnitTheQuestionIsOnTheFirstWordAndPromotesNothing) {
  open();
  EXPECT_EQ(quiz.questionWord, 0);
  EXPECT_EQ(page.lines[1], " cat");
  quiz.answer(quiz.rightChoice);
  EXPECT_TRUE(page.has("  OK!  你很聪明哟！ "));
  EXPECT_FALSE(page.has("  cat 得到一个星"));  // no unit, no star
  EXPECT_EQ(quiz.promotedSlot, 0);
}

// The four answer lines of the page after an answer: "n 、 word  meaning" and the mark.
QList<QByteArray> answerLines(const Quiz& quiz, const RecordingPage& page) {
  QList<QByteArray> lines;
  for (const QByteArray& line : page.lines)
    for (int n = 1; n <= 4; ++n)
      if (line.startsWith(quiz.quizTexts[n])) lines.append(line.mid(quiz.quizTexts[n].size()));
  return lines;
}

TEST_F(QuizTest, AWrongAnswerMarksTheRightChoiceAndTheOneGiven) {
  struct Case {
    const char* name;
    bool answerRight;
  };
  for (const Case& c : {Case{"wrong", false}, Case{"right", true}}) {
    h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
    open();
    const int given = c.answerRight ? quiz.rightChoice : wrongChoice();
    quiz.answer(given);
    const QList<QByteArray> marks = answerLines(quiz, page);
    ASSERT_EQ(marks.size(), 4) << c.name;
    for (int n = 1; n <= 4; ++n) {
      const char* expected = c.answerRight ? "" : n == quiz.rightChoice ? "   ←正确答案" : n == given ? "   ←你选的" : "";
      EXPECT_EQ(marks[n - 1], cp936(expected)) << c.name << ", choice " << n;
    }
  }
}

TEST_F(QuizTest, TheAutomaticRunMarksEachRightChoice) {
  open();
  quiz.runAutoQuestions();
  const QList<QByteArray> marks = answerLines(quiz, page);  // the tenth question's answers
  ASSERT_EQ(marks.size(), 4);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(marks[n - 1], n == quiz.rightChoice ? cp936("   ←正确答案") : QByteArray()) << n;
}

TEST_F(QuizTest, MoreQuestionsModeNeverAnnouncesAStar) {
  // On the practice level and on another, with a unit whose word may be asked again.
  for (int difficulty : {0, 1}) {
    h.state.difficulty = difficulty;
    h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
    page.everLines.clear();
    open();
    quiz.toggleMoreQuestions();
    for (int k = 0; k < 6; ++k) quiz.answer(quiz.rightChoice);
    EXPECT_EQ(page.everLines.count(cp936("  OK!  你很聪明哟！ ")), 6) << difficulty;
    for (const QByteArray& line : page.everLines) EXPECT_FALSE(line.contains(cp936("得到一个星"))) << difficulty;
    EXPECT_EQ(h.state.blueRoster.rank[2], 1);
  }
}

TEST_F(QuizTest, MoreQuestionsModeFollowsTheClickCountModTen) {
  open();
  const struct {
    int clicks;
    bool on;
  } counts[] = {{1, true}, {2, false}, {10, false}, {11, true}, {21, true}};
  int clicked = 0;
  for (const auto& c : counts) {
    while (clicked < c.clicks) quiz.toggleMoreQuestions(), ++clicked;
    EXPECT_EQ(quiz.moreQuestionsMode(), c.on) << c.clicks;
  }
}

TEST_F(QuizTest, MoreQuestionsModePromotesNothingAndAsksAgainAfterTheWait) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.toggleMoreQuestions();
  quiz.answer(quiz.rightChoice);
  EXPECT_EQ(h.state.blueRoster.rank[2], 1);
  EXPECT_EQ(quiz.promotedSlot, 0);
  EXPECT_EQ(h.pause.totalMilliseconds, Quiz::kAnswerWaitMs);
  // The new question stands alone in the box, without the unit question's leading line.
  ASSERT_EQ(page.lines.size(), 6);
  EXPECT_EQ(page.lines[0], " " + h.words.word[quiz.questionWord]);
  quiz.answer(1);  // every answer in this mode is taken
  EXPECT_EQ(h.pause.totalMilliseconds, 2 * Quiz::kAnswerWaitMs);
}

TEST_F(QuizTest, APromotionStaysReportedWhenMoreQuestionsFollow) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.answer(quiz.rightChoice);
  ASSERT_EQ(quiz.promotedSlot, 3);
  quiz.toggleMoreQuestions();
  quiz.answer(1);
  // The unit was promoted on this board; the other machine must still hear of it.
  EXPECT_EQ(quiz.promotedSlot, 3);
}

TEST_F(QuizTest, AfterTheAutomaticRunAnswersAndMoreQuestionsAreRefused) {
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  open();
  quiz.runAutoQuestions();
  EXPECT_EQ(h.pause.totalMilliseconds, 20 * Quiz::kAutoRunWaitMs);
  EXPECT_TRUE(page.has("第 10 题答案"));
  EXPECT_TRUE(page.lines.contains(QByteArray(37, '*')));
  EXPECT_FALSE(page.has("  OK!  你很聪明哟！ "));  // answers shown without a verdict
  quiz.answer(1);
  EXPECT_EQ(page.lines.back(), cp936(" 不能再选！！！"));
  quiz.toggleMoreQuestions();
  EXPECT_EQ(page.lines.back(), cp936(" 不能再选！！！"));
  EXPECT_EQ(quiz.moreClicks, 0);
  EXPECT_EQ(h.state.blueRoster.rank[2], 1);
}

// A stop asked for while the third question waits for its answer: that answer is shown, no
// fourth question is asked, and the answers stay refused as after a whole run.
TEST_F(QuizTest, AStopEndsTheAutomaticRunAfterTheCurrentQuestion) {
  struct StoppingPause final : Pause {
    Quiz* quiz = nullptr;
    int calls = 0;
    void wait(int) override {
      if (++calls == 5) quiz->stopAutoRun();  // the third question's first wait
    }
  } pause;
  Quiz stopping({h.words, h.state, *h.random, pause, page});
  pause.quiz = &stopping;
  stopping.openQuiz(Opponent::Computer);
  stopping.runAutoQuestions();
  EXPECT_TRUE(page.has("第 3 题答案"));
  EXPECT_FALSE(page.has("上为第 4 题"));
  EXPECT_EQ(pause.calls, 5);  // its answer is not waited on
  stopping.answer(1);
  EXPECT_EQ(page.lines.back(), cp936(" 不能再选！！！"));
  // The next run goes on to its end again.
  pause.calls = -100;
  stopping.runAutoQuestions();
  EXPECT_TRUE(page.has("第 10 题答案"));
}

TEST_F(QuizTest, TheWordListShowsAllFiftySlots) {
  open();
  const int asked = quiz.questionWord, right = quiz.rightChoice;
  quiz.listWords();
  ASSERT_EQ(page.lines.size(), 50 + 1 + 100);
  EXPECT_EQ(page.lines[0], " 1:  cat");
  EXPECT_EQ(page.lines[49], " 50:  ");
  EXPECT_EQ(page.lines[50], " ");
  EXPECT_EQ(page.lines[52], cp936(" n. 猫"));
  EXPECT_EQ(quiz.questionWord, asked);  // the list leaves the question as it was
  EXPECT_EQ(quiz.rightChoice, right);
}

// Every slot holds a word, as a list of fifty words or more leaves the table.
void fillEverySlot(BattleHarness& h) {
  for (int slot = 0; slot < WordTable::kSlots; ++slot) h.setWord(slot, "word" + QByteArray::number(slot), "n. 词");
}

TEST(QuizChoices, FourDistinctChoicesWithTheRightOneInPlace) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    BattleHarness h(std::make_unique<SeededRandom>(seed));
    fillEverySlot(h);
    RecordingPage page;
    Quiz quiz({h.words, h.state, *h.random, h.pause, page});
    quiz.openQuiz(Opponent::Computer);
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
  fillEverySlot(h);
  for (int slot = 0; slot < kBlueSlots; ++slot) h.state.blueRoster.wordIndex[slot] = -1;
  h.placeUnit(Side::Blue, 0, 1, 1, 3, 4);
  h.placeUnit(Side::Blue, 1, 2, 2, 0, 5);
  RecordingPage page;
  Quiz quiz({h.words, h.state, *h.random, h.pause, page});
  quiz.openQuiz(Opponent::Computer);
  EXPECT_EQ(quiz.unitSlot, 1);
  EXPECT_EQ(quiz.questionWord, 5);
}

TEST(QuizChoices, WithEverySlotFilledTheDrawsAreThePlainDrawsOverFiftySlots) {
  // No unit: random(0) for the unit, four choices 7, 8, 9, 10, then the right one at 2 + 1.
  BattleHarness h(std::make_unique<testing::ScriptedRandom>(std::deque<std::uint32_t>{0, 7, 8, 9, 10, 2, 44, 1, 2, 3, 4, 0}));
  fillEverySlot(h);
  for (int slot = 0; slot < kBlueSlots; ++slot) h.state.blueRoster.wordIndex[slot] = -1;
  RecordingPage page;
  Quiz quiz({h.words, h.state, *h.random, h.pause, page});
  quiz.openQuiz(Opponent::Computer);
  EXPECT_EQ(quiz.questionWord, 0);
  EXPECT_EQ(quiz.choiceWords, (std::array<int, 5>{0, 7, 8, 0, 10}));
  EXPECT_EQ(quiz.rightChoice, 3);
  quiz.toggleMoreQuestions();
  quiz.answer(1);  // the next question: word 44, choices 1 to 4, the right one first
  EXPECT_EQ(quiz.questionWord, 44);
  EXPECT_EQ(quiz.choiceWords, (std::array<int, 5>{0, 44, 2, 3, 4}));
}

// A list of ten words leaves forty slots empty; one of blue's units carries an empty slot's
// word, as blue's words may count down from slot 49.
class QuizWithTenWords : public ::testing::Test {
 protected:
  // Returns void because ASSERT_TRUE leaves the function with a plain return, which ends load
  // alone and not the calling test. Slot 0's unit gets word 49, beyond the ten loaded words; slot
  // 1's unit gets word 3, which is filled.
  void load(BattleHarness& h) {
    ASSERT_TRUE(importWordFile(QStringLiteral(CIZHEN_TEST_FIXTURES "/words/ten.txt"), {}, h.words, QDir::temp()));
    for (int slot = 0; slot < kBlueSlots; ++slot) h.state.blueRoster.wordIndex[slot] = -1;
    h.placeUnit(Side::Blue, 0, 1, 9, 0, 49);
    h.placeUnit(Side::Blue, 1, 2, 9, 0, 3);
  }
  // The question and the four choices each show a word or a meaning.
  static void expectNoBlank(const Quiz& quiz, const char* when, std::uint32_t seed) {
    EXPECT_FALSE(quiz.quizTexts[0].isEmpty()) << when << ", seed " << seed;
    for (int n = 1; n <= 4; ++n) {
      // A choice is its digit, a space, the two-byte mark, a space and then the meaning. Without a
      // meaning just these five bytes remain, so a greater size proves that there is one.
      const QByteArray prefix = QByteArray::number(n) + cp936(" 、 ");
      EXPECT_GT(quiz.quizTexts[n].size(), prefix.size()) << when << ", choice " << n << ", seed " << seed;
    }
  }
};

TEST_F(QuizWithTenWords, NoQuestionOrChoiceIsEverBlank) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    BattleHarness h(std::make_unique<SeededRandom>(seed));
    load(h);
    RecordingPage page;
    Quiz quiz({h.words, h.state, *h.random, h.pause, page});
    quiz.openQuiz(Opponent::Computer);
    expectNoBlank(quiz, "unit question", seed);
    EXPECT_EQ(quiz.unitSlot, 1) << "the unit whose word slot is empty is never asked, seed " << seed;
    quiz.toggleMoreQuestions();
    for (int k = 0; k < 5; ++k) {
      quiz.answer(1);
      expectNoBlank(quiz, "more questions", seed);
    }
  }
  BattleHarness h(std::make_unique<SeededRandom>(9));
  load(h);
  RecordingPage page;
  Quiz quiz({h.words, h.state, *h.random, h.pause, page});
  quiz.openQuiz(Opponent::Computer);
  quiz.runAutoQuestions();
  for (const QByteArray& line : page.lines)
    EXPECT_FALSE(line.size() == 5 && line.endsWith(cp936(" 、 "))) << "a blank choice in the automatic run";
}

TEST(QuizWithFewWords, FewerThanFourWordsAskNothing) {
  BattleHarness h;
  h.setWord(0, "cat", "n. 猫");
  h.setWord(1, "dog", "n. 狗");
  h.setWord(2, "pig", "n. 猪");
  h.setWord(3, "run", "");  // a word without a meaning cannot be asked either
  h.placeUnit(Side::Blue, 0, 1, 9, 1, 0);
  RecordingPage page;
  Quiz quiz({h.words, h.state, *h.random, h.pause, page});
  quiz.openQuiz(Opponent::Computer);
  EXPECT_TRUE(quiz.hasTooFewWords());
  EXPECT_EQ(page.lines, QList<QByteArray>{cp936("  词表里的单词太少（至少要 4 个），不能出题")});
  quiz.answer(1);
  quiz.runAutoQuestions();
  EXPECT_EQ(page.lines.size(), 1);
  EXPECT_EQ(h.pause.calls, 0);
  EXPECT_EQ(h.state.blueRoster.rank[0], 1);
}

// Records each missed word joined to its meaning by a space, and hands back notice, which is empty
// unless a test plays a book that cannot be written.
struct RecordingMissedWords final : MissedWords {
  QList<QByteArray> words;
  QString notice;
  QString add(const QByteArray& word, const QByteArray& meaning) override {
    words.append(word + " " + meaning);
    return notice;
  }
};

TEST_F(QuizTest, AWrongAnswerKeepsTheQuestionsWordARightOneDoesNot) {
  RecordingMissedWords missed;
  Quiz keeping({h.words, h.state, *h.random, h.pause, page, nullptr, &missed});
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  keeping.openQuiz(Opponent::Computer);
  keeping.answer(keeping.rightChoice);
  EXPECT_TRUE(missed.words.isEmpty());
  keeping.openQuiz(Opponent::Computer);
  missed.notice = QStringLiteral("错词本写不进去");
  keeping.answer(keeping.rightChoice % 4 + 1);
  EXPECT_EQ(missed.words, QList<QByteArray>{"dog " + cp936("n. 狗")});
  EXPECT_TRUE(page.has("  错词本写不进去"));    // a book that cannot be written says so
  keeping.answer(keeping.rightChoice % 4 + 1);  // refused: the book hears nothing more
  EXPECT_EQ(missed.words.size(), 1);
}

struct RecordingAnswers final : AnswerRecord {
  QList<QByteArray> answers;
  QString notice;
  QString recordAnswer(const QByteArray& word, bool right) override {
    answers.append(word + (right ? " right" : " wrong"));
    return notice;
  }
};

// Every answer the player gives is recorded for the learner's memory, in each mode; a refused
// answer and the automatic run's answers, which the player did not give, are not.
TEST_F(QuizTest, EveryAnswerThePlayerGivesIsRecorded) {
  RecordingAnswers answers;
  Quiz recording({h.words, h.state, *h.random, h.pause, page, nullptr, nullptr, &answers});
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
  recording.openQuiz(Opponent::Computer);
  answers.notice = QStringLiteral("这次的回答没有记进学习记录");
  recording.answer(recording.rightChoice);
  EXPECT_TRUE(page.has("  这次的回答没有记进学习记录"));  // a record that failed says so
  recording.answer(recording.rightChoice);                // refused
  EXPECT_EQ(answers.answers, QList<QByteArray>{"dog right"});
  recording.toggleMoreQuestions();
  const QByteArray asked = h.words.word[recording.questionWord];
  recording.answer(recording.rightChoice % 4 + 1);
  EXPECT_EQ(answers.answers.back(), asked + " wrong");
  recording.openQuiz(Opponent::Computer);
  recording.runAutoQuestions();
  EXPECT_EQ(answers.answers.size(), 2);
}

TEST_F(QuizTest, EveryQuestionSpeaksItsWord) {
  testing::RecordingVoice voice;
  voice.notice = QStringLiteral("没有声音设备，不能读单词");
  Quiz speaking({h.words, h.state, *h.random, h.pause, page, &voice});
  h.placeUnit(Side::Blue, 2, 3, 8, 1, 4);
  speaking.openQuiz(Opponent::Computer);
  EXPECT_EQ(voice.spoken, QList<QByteArray>{"red"});
  EXPECT_EQ(page.lines.back(), cp936("  没有声音设备，不能读单词"));  // told once
  speaking.toggleMoreQuestions();
  speaking.answer(1);
  ASSERT_EQ(voice.spoken.size(), 2);
  EXPECT_EQ(voice.spoken.back(), h.words.word[speaking.questionWord]);
  EXPECT_FALSE(page.has("  没有声音设备，不能读单词"));
  speaking.openQuiz(Opponent::Computer);
  speaking.runAutoQuestions();
  EXPECT_EQ(voice.spoken.size(), 3 + 10);
}

// The practice level pays for words known in more-questions mode: gold for blue on every right
// answer, five answers each time the quiz opens; the other levels and wrong answers pay nothing.
TEST_F(QuizTest, OnThePracticeLevelRightAnswersInMoreQuestionsModePayGold) {
  struct Case {
    int difficulty;
    bool right;
    int goldAfterSeven;
  };
  const int paid = kPracticeAnswersPaid * kPracticeGoldPerAnswer;
  for (const Case& c : {Case{0, true, 10 + paid}, Case{0, false, 10}, Case{1, true, 10}}) {
    h.state.opponent = Opponent::Computer;
    h.state.difficulty = c.difficulty;
    h.state.blueGold = 10;
    open();
    quiz.toggleMoreQuestions();
    for (int answer = 0; answer < 7; ++answer) quiz.answer(c.right ? quiz.rightChoice : wrongChoice());
    EXPECT_EQ(h.state.blueGold, c.goldAfterSeven) << c.difficulty << " " << c.right;
    open();  // the next opening pays again
    quiz.toggleMoreQuestions();
    quiz.answer(quiz.rightChoice);
    EXPECT_EQ(h.state.blueGold, c.goldAfterSeven + (c.difficulty == 0 ? kPracticeGoldPerAnswer : 0))
        << "after reopening, difficulty " << c.difficulty;
  }
}

// The unit question's answer is on the page when the player switches more-questions mode on: on
// the practice level a new question comes at once, without a wait, and only its answer pays (if
// its word is not the unit's); the shown question answered again pays nothing. On the other
// levels the switch asks nothing.
TEST_F(QuizTest, OnThePracticeLevelOnlyANewQuestionPays) {
  for (int difficulty : {0, 1}) {
    h.placeUnit(Side::Blue, 2, 3, 8, 1, 1);
    h.state.opponent = Opponent::Computer;
    h.state.difficulty = difficulty;
    h.state.blueGold = 10;
    h.pause.totalMilliseconds = 0;
    open();
    quiz.answer(quiz.rightChoice);  // the unit question: promotes, pays nothing
    const QList<QByteArray> answered = page.lines;
    quiz.toggleMoreQuestions();
    EXPECT_EQ(page.lines != answered, difficulty == 0) << "a new question on the page, difficulty " << difficulty;
    EXPECT_EQ(h.pause.totalMilliseconds, 0) << difficulty;
    const bool newWord = quiz.questionWord != 1;  // a draw may ask the unit's word again
    quiz.answer(quiz.rightChoice);
    EXPECT_EQ(h.state.blueGold, 10 + (difficulty == 0 && newWord ? kPracticeGoldPerAnswer : 0)) << difficulty;
  }
}

// A random source that draws the same word for every question: a word answered once in an
// opening, asked again, neither pays nor uses up one of the paid answers.
class QuizOfOneWord : public QuizTest {
 protected:
  QuizOfOneWord() : QuizTest(std::make_unique<testing::ScriptedRandom>()) {}
};

TEST_F(QuizOfOneWord, AWordAnsweredInThisOpeningPaysNoMore) {
  h.state.opponent = Opponent::Computer;
  h.state.difficulty = kPracticeDifficulty;
  h.state.blueGold = 10;
  open();
  quiz.toggleMoreQuestions();
  quiz.answer(quiz.rightChoice);
  EXPECT_EQ(h.state.blueGold, 10 + kPracticeGoldPerAnswer);
  for (int again = 0; again < 3; ++again) quiz.answer(quiz.rightChoice);  // the same word each time
  EXPECT_EQ(h.state.blueGold, 10 + kPracticeGoldPerAnswer);
  EXPECT_FALSE(page.has("  练习奖励：蓝金 +5"));
  open();  // a new opening: the word is new to it
  quiz.toggleMoreQuestions();
  quiz.answer(quiz.rightChoice);
  EXPECT_EQ(h.state.blueGold, 10 + 2 * kPracticeGoldPerAnswer);
}

// The practice level belongs to games against the computer: in a network game difficulty 0,
// left over from the start window, pays nothing and says nothing of a reward, on either machine.
TEST_F(QuizTest, ThePracticeLevelsGoldNeverReachesANetworkGame) {
  for (Opponent mode : {Opponent::NetworkFirstMover, Opponent::NetworkSecondMover}) {
    h.state.opponent = mode;
    h.state.difficulty = kPracticeDifficulty;
    h.state.blueGold = 10;
    h.state.redGold = 10;
    open(mode);
    quiz.toggleMoreQuestions();
    for (int answer = 0; answer < 7; ++answer) quiz.answer(quiz.rightChoice);
    EXPECT_EQ(h.state.blueGold, 10) << static_cast<int>(mode);
    EXPECT_EQ(h.state.redGold, 10) << static_cast<int>(mode);
    for (const QByteArray& line : page.lines) EXPECT_FALSE(line.contains(cp936("练习奖励"))) << static_cast<int>(mode);
    EXPECT_FALSE(isPracticeGame(h.state));
  }
}

// Rest turns (the hundreds of the rank) keep a grade-3 unit from gaining a level, at any level
// and for any number of rest turns, while a unit below grade 3 still rises a grade through them.
INSTANTIATE_TEST_SUITE_P(QuizRestTurns, PromotionTest,
                         ::testing::Values(PromotionCase{"grade1_resting_rises_a_grade", 101, 102, 3},
                                           PromotionCase{"grade2_resting_reaches_grade3", 302, 303, 3},
                                           PromotionCase{"grade2_level9_resting_rises_a_grade", 292, 293, 3},
                                           PromotionCase{"grade3_level0_gains_a_level", 3, 13, 3},
                                           PromotionCase{"grade3_level8_gains_its_last_level", 83, 93, 3},
                                           PromotionCase{"grade3_level0_resting_gains_nothing", 303, 303, 0},
                                           PromotionCase{"grade3_level8_resting_gains_nothing", 283, 283, 0},
                                           PromotionCase{"grade3_level9_resting_gains_nothing", 193, 193, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizTest, ARestingRedUnitRisesAGradeButNeverALevel) {
  struct Case {
    int rank;
    int rankAfter;
    int codeAfter;
    int promotedSlot;
  };
  for (const Case& c : {Case{201, 202, 61206, 7}, Case{223, 223, 61306, 0}, Case{23, 33, 61306, 7}}) {
    for (int slot = 0; slot < kRedSlots; ++slot) h.state.redRoster.wordIndex[slot] = -1;
    h.placeUnit(Side::Red, 6, 3, 3, c.rank % 10, 2);
    h.state.redRoster.rank[6] = c.rank;
    open(Opponent::NetworkSecondMover);
    quiz.answer(quiz.rightChoice);
    EXPECT_EQ(h.state.redRoster.rank[6], c.rankAfter) << c.rank;
    EXPECT_EQ(h.state.unitGrid[3][3], c.codeAfter) << c.rank;
    EXPECT_EQ(quiz.promotedSlot, c.promotedSlot) << c.rank;
  }
}

}  // namespace
}  // namespace cizhen
