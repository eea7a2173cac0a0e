// The quiz window: opening it asks the unit question; its buttons answer.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "battle/BattleState.h"
#include "battle/GameOptions.h"
#include "battle/WordTable.h"
#include "platform/Cp936.h"
#include "support/TempFolder.h"
#include "support/TestDoubles.h"
#include "vocabulary/MissedWordsBook.h"
#include "windows/QuizWindow.h"
#include "windows/WordListWindow.h"

namespace cizhen {
namespace {

TEST(QuizWindow, OpeningAsksAndAButtonAnswers) {
  WordTable words;
  const char* entries[][2] = {{"cat", "n. 猫"}, {"dog", "n. 狗"}, {"pig", "n. 猪"}, {"run", "vi. 跑"}};
  for (int slot = 0; slot < 4; ++slot) {
    words.word[slot] = entries[slot][0];
    words.meaning[slot] = cp936(entries[slot][1]);
  }
  BattleState battle;
  for (int slot = 0; slot < kBlueSlots; ++slot) battle.blueRoster.wordIndex[slot] = -1;
  SeededRandom random(3);
  GameOptions options;
  QuizWindow window({words, battle, random, options});
  window.show();
  EXPECT_TRUE(window.memo()->toPlainText().startsWith(QStringLiteral("  \n cat\n")));
  const int right = window.quiz().rightChoice;
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button%1").arg(right + 2)), Qt::LeftButton);
  EXPECT_TRUE(window.memo()->toPlainText().contains(QStringLiteral("你很聪明哟")));
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);  // EXIT
  EXPECT_FALSE(window.isVisible());
}

// A quiz window over a small table, no unit of the player's, its waits a hundred times shorter.
class QuizWaitTest : public ::testing::Test {
 protected:
  QuizWaitTest() : window({words, battle, random, options}) {
    for (int slot = 0; slot < WordTable::kSlots; ++slot) {
      words.word[slot] = "word" + QByteArray::number(slot);
      words.meaning[slot] = cp936("n. 词") + QByteArray::number(slot);
    }
    for (int slot = 0; slot < kBlueSlots; ++slot) battle.blueRoster.wordIndex[slot] = -1;
    window.waits().setTimeScale(0.01);
    window.show();
  }
  QPushButton* button(int number) const { return window.findChild<QPushButton*>(QStringLiteral("Button%1").arg(number)); }
  QPushButton* answerButton(int choice) const { return button(choice + 2); }
  QWidget* keyTarget() { return window.focusWidget() ? window.focusWidget() : &window; }
  QString memo() const { return window.memo()->toPlainText(); }

  WordTable words;
  BattleState battle;
  SeededRandom random{3};
  GameOptions options;
  QuizWindow window;
};

TEST_F(QuizWaitTest, KeysAtTheOpeningStartNoRunAndAnswerNothing) {
  const QString question = memo();
  EXPECT_EQ(qobject_cast<QPushButton*>(window.focusWidget()), nullptr);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(keyTarget(), key);
  EXPECT_EQ(window.quiz().autoRan, 0);
  EXPECT_EQ(window.quiz().answered, 0);
  EXPECT_EQ(memo(), question);
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(keyTarget(), Qt::Key_Escape);  // the quiz's own way out
  EXPECT_FALSE(window.isVisible());
}

TEST_F(QuizWaitTest, AnAnswerPressedDuringTheWaitIsDropped) {
  QTest::mouseClick(button(1), Qt::LeftButton);  // 多出题: a new question after every answer
  ASSERT_TRUE(window.quiz().moreQuestionsMode());
  QString captionDuring;
  QTimer::singleShot(30, &window, [&] {
    captionDuring = window.windowTitle();
    QTest::mouseClick(answerButton(2), Qt::LeftButton);
    QTest::keyClick(keyTarget(), Qt::Key_Escape);
  });
  QTest::mouseClick(answerButton(1), Qt::LeftButton);  // returns when the next question is up
  QTest::qWait(30);
  EXPECT_TRUE(captionDuring.contains(QStringLiteral("秒后出下一题"))) << captionDuring.toStdString();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("WD词阵对弈"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.quiz().givenAnswer, 0);
  EXPECT_FALSE(memo().contains(QStringLiteral("可惜"))) << memo().toStdString();
  EXPECT_FALSE(memo().contains(QStringLiteral("你很聪明"))) << memo().toStdString();
  EXPECT_TRUE(answerButton(2)->isEnabled());
}

TEST_F(QuizWaitTest, TheKeysOneToFourAnswerOnTheMainKeysAndTheKeypad) {
  for (Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    for (int choice = 1; choice <= 4; ++choice) {
      window.reject();
      window.show();  // a new opening, a new question
      QTest::keyClick(keyTarget(), static_cast<Qt::Key>(Qt::Key_1 + choice - 1), keys);
      EXPECT_EQ(window.quiz().givenAnswer, choice) << choice;
      EXPECT_EQ(window.quiz().answered, 1);
    }
  }
  QTest::keyClick(keyTarget(), Qt::Key_5);  // no fifth choice
  EXPECT_EQ(window.quiz().givenAnswer, 4);
}

TEST_F(QuizWaitTest, MoreQuestionsLooksPressedWhileItIsOn) {
  QPushButton* more = button(1);
  EXPECT_TRUE(more->isCheckable());
  EXPECT_FALSE(more->isChecked());
  // On at the first click, off at the second and every later one up to the tenth.
  for (bool on : {true, false, false}) {
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_EQ(window.quiz().moreQuestionsMode(), on);
    EXPECT_EQ(more->isChecked(), on);
  }
  QTest::mouseClick(more, Qt::LeftButton);
  window.reject();
  window.show();  // the next opening starts with the mode off
  EXPECT_FALSE(more->isChecked());
  window.waits().setTimeScale(0.0001);
  QTest::mouseClick(button(7), Qt::LeftButton);  // after the automatic run the mode is refused
  QTest::mouseClick(more, Qt::LeftButton);
  EXPECT_FALSE(more->isChecked());
}

// Against the computer "继续" or N ends the wait after an answer at once, at the wait's real
// length; every other press made during the wait is still dropped.
TEST_F(QuizWaitTest, ContinueOrNEndsTheWaitAfterAnAnswer) {
  window.waits().setTimeScale(1.0);  // twelve real seconds, unless cut short
  auto* go = window.findChild<QPushButton*>(QStringLiteral("Continue"));
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(go->isVisible());
  EXPECT_FALSE(go->isEnabled());                 // nothing to cut short yet
  QTest::mouseClick(button(1), Qt::LeftButton);  // 多出题
  for (const char* way : {"button", "key"}) {
    QString captionDuring;
    bool enabledDuring = false;
    QTimer::singleShot(30, &window, [&] {
      captionDuring = window.windowTitle();
      enabledDuring = go->isEnabled();
      QTest::mouseClick(answerButton(2), Qt::LeftButton);  // stray presses
      QTest::keyClick(keyTarget(), Qt::Key_3);
      QTest::keyClick(keyTarget(), Qt::Key_Space);
      if (QByteArray(way) == "button")
        QTest::mouseClick(go, Qt::LeftButton);
      else
        QTest::keyClick(keyTarget(), Qt::Key_N);
    });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(answerButton(1), Qt::LeftButton);  // returns when the next question is up
    EXPECT_LT(clock.elapsed(), 6000) << way << ": the wait was not cut short";
    EXPECT_TRUE(enabledDuring) << way;
    EXPECT_TRUE(captionDuring.contains(QStringLiteral("N 键"))) << captionDuring.toStdString();
    EXPECT_EQ(window.quiz().givenAnswer, 0) << way;  // a new question, nothing answered on it
    EXPECT_FALSE(memo().contains(QStringLiteral("可惜"))) << way;
    EXPECT_FALSE(go->isEnabled()) << way;
    EXPECT_TRUE(window.isVisible());
  }
  QTest::keyClick(keyTarget(), Qt::Key_N);  // no wait runs: nothing happens
  EXPECT_EQ(window.quiz().givenAnswer, 0);
}

TEST(QuizWindow, ANetworkGameKeepsItsWaits) {
  WordTable words;
  for (int slot = 0; slot < WordTable::kSlots; ++slot) {
    words.word[slot] = "word" + QByteArray::number(slot);
    words.meaning[slot] = cp936("n. 词") + QByteArray::number(slot);
  }
  BattleState battle;
  for (int slot = 0; slot < kBlueSlots; ++slot) battle.blueRoster.wordIndex[slot] = -1;
  SeededRandom random(3);
  GameOptions options;
  options.opponentChoice = Opponent::NetworkFirstMover;
  QuizWindow window({words, battle, random, options});
  window.waits().setTimeScale(0.01);
  window.show();
  auto* go = window.findChild<QPushButton*>(QStringLiteral("Continue"));
  EXPECT_FALSE(go->isVisible());
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  bool couldContinue = true;
  QString captionDuring;
  QTimer::singleShot(30, &window, [&] {
    couldContinue = window.canContinue();
    captionDuring = window.windowTitle();
    window.continueNow();
  });
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
  EXPECT_FALSE(couldContinue);
  EXPECT_TRUE(captionDuring.contains(QStringLiteral("秒后出下一题"))) << captionDuring.toStdString();
  EXPECT_FALSE(captionDuring.contains(QStringLiteral("继续"))) << captionDuring.toStdString();
}

// A press on "自动10题" by mistake: EXIT, Escape or the window's close, pressed while the run
// waits, end it once the current question has its answer, and the window closes.
class QuizStopTest : public QuizWaitTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuizStopTest, ACloseDuringTheAutomaticRunEndsItAfterTheCurrentQuestion) {
  const std::string how = GetParam();
  window.waits().setTimeScale(1.0);  // a whole run would take 200 s; the test gives it 20
  QString captionBefore, captionAfter;
  bool visibleAfterClose = false;
  QTimer::singleShot(20, &window, [&] {
    captionBefore = window.windowTitle();
    if (how == "exit")
      QTest::mouseClick(button(2), Qt::LeftButton);
    else if (how == "escape")
      QTest::keyClick(keyTarget(), Qt::Key_Escape);
    else
      window.close();
    visibleAfterClose = window.isVisible();
    captionAfter = window.windowTitle();
  });
  QTimer::singleShot(20000, &window, [&] { window.quiz().stopAutoRun(); });  // a run that goes on fails below
  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(button(7), Qt::LeftButton);  // 自动10题: returns when the run is over
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_TRUE(captionBefore.contains(QStringLiteral("自动10题进行中，还剩"))) << captionBefore.toStdString();
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_TRUE(captionAfter.contains(QStringLiteral("本题答完后关闭"))) << captionAfter.toStdString();
  EXPECT_TRUE(memo().contains(QStringLiteral("第 1 题答案"))) << memo().toStdString();
  EXPECT_FALSE(memo().contains(QStringLiteral("上为第 2 题"))) << memo().toStdString();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.isBusy());
  EXPECT_EQ(window.quiz().autoRan, 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, QuizStopTest, ::testing::Values("exit", "escape", "close"));

// During the run the other buttons stay dropped: an answer pressed then answers nothing.
TEST_F(QuizWaitTest, OnlyExitActsDuringTheAutomaticRun) {
  window.waits().setTimeScale(0.001);
  bool answerEnabled = true, exitEnabled = false;
  QTimer::singleShot(10, &window, [&] {
    answerEnabled = answerButton(1)->isEnabled();
    exitEnabled = button(2)->isEnabled();
    QTest::mouseClick(button(8), Qt::LeftButton);  // 列单词
    QTest::keyClick(keyTarget(), Qt::Key_Return);
  });
  QTest::mouseClick(button(7), Qt::LeftButton);
  EXPECT_FALSE(answerEnabled);
  EXPECT_TRUE(exitEnabled);
  EXPECT_TRUE(memo().contains(QStringLiteral("第 10 题答案")));  // the run went to its end
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(button(2)->isEnabled() && answerButton(1)->isEnabled());
}

TEST(QuizWindow, WithTooFewWordsItSaysSoAndCloses) {
  WordTable words;
  words.word[0] = "cat";
  words.meaning[0] = cp936("n. 猫");
  BattleState battle;
  SeededRandom random(3);
  GameOptions options;
  testing::RecordingNotices notices;
  QuizWindow window({words, battle, random, options, &notices});
  QTimer::singleShot(5000, &window, [&] { window.reject(); });  // a quiz that stays open fails below
  window.showModal();
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_TRUE(notices.messages[0].text.contains(QStringLiteral("单词太少"))) << notices.messages[0].text.toStdString();
  EXPECT_FALSE(window.isVisible());
}

// A word answered wrongly lands in the book with its meaning and the hard mark; the word-list
// window's "难词" import of the book then fills the table with it.
TEST(QuizWindow, AMissedWordGoesIntoTheBookWhichImportsWithHardWords) {
  testing::TempFolder folder;
  MissedWordsBook book(folder.file(QStringLiteral("missed-words.txt")));
  WordTable words;
  const char* entries[][2] = {{"cat", "n. 猫"}, {"dog", "n. 狗"}, {"pig", "n. 猪"}, {"run", "vi. 跑"}, {"red", "adj. 红的"}};
  for (int slot = 0; slot < 5; ++slot) {
    words.word[slot] = entries[slot][0];
    words.meaning[slot] = cp936(entries[slot][1]);
  }
  BattleState battle;
  for (int slot = 0; slot < kBlueSlots; ++slot) battle.blueRoster.wordIndex[slot] = -1;
  SeededRandom random(3);
  GameOptions options;
  QuizWindow window({words, battle, random, options, nullptr, nullptr, &book});
  window.show();
  const QByteArray asked = words.word[window.quiz().questionWord];
  const QByteArray meaning = words.meaning[window.quiz().questionWord];
  const int wrong = window.quiz().rightChoice % 4 + 1;
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button%1").arg(wrong + 2)), Qt::LeftButton);
  QFile saved(book.path());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), cp936("错词本\n9") + asked + "\n" + meaning + "\n");

  testing::RecordingNotices notices;
  testing::ScriptedFileChooser chooser;
  WordsInPlay inPlay;
  WordListWindow wordList(inPlay, options, notices, chooser);
  chooser.answers.push_back(book.path());
  wordList.toggleHardWords();
  wordList.importChosenFile();
  EXPECT_EQ(wordList.table().word[0], asked);
  EXPECT_EQ(wordList.table().meaning[0], meaning);
}

}  // namespace
}  // namespace cizhen
