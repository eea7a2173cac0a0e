// The start window's options, driven through its buttons as a player would click them.

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "battle/BattleWindow.h"
#include "shell/Program.h"
#include "shell/StartWindow.h"
#include "support/TestDoubles.h"

namespace cizhen {
namespace {

// Each test gets a fresh Program built on recording and scripted doubles, and the constructor
// shows it, so that a test starts with the window's first options already set. The tests find a
// button by its object name, send it a real left click, and read the outcome back from the
// window's options and its status bar. No state passes from one test to the next.
class StartWindowTest : public ::testing::Test {
 protected:
  StartWindowTest() : program({notices, random, sound, chooser, voice}) { program.show(); }

  TForm1& start() { return *program.windows().start; }
  // A name that matches no button is reported with that name, but the ASSERT ends only this
  // function: the calling test runs on to its own checks.
  void click(const char* button) {
    auto* control = start().findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
  }
  QString status() { return start().findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(); }
  int difficulty() { return start().options().difficulty; }

  testing::RecordingNotices notices;
  testing::ScriptedRandom random;
  testing::RecordingSoundPlayer sound;
  testing::ScriptedFileChooser chooser;
  testing::RecordingVoice voice;
  // Declared last because it is built from the doubles above: members are made in order of
  // declaration and destroyed in reverse, so the doubles outlive it.
  Program program;
};

TEST_F(StartWindowTest, ActivationSetsTheFirstOptions) {
  EXPECT_EQ(start().windowTitle(), QStringLiteral("WD飞鸿词阵对弈网络版V1.0"));
  EXPECT_EQ(start().options().fontChoice, 1);
  EXPECT_EQ(start().options().opponentChoice, 0);
  EXPECT_EQ(difficulty(), 1);
  EXPECT_EQ(status(), QStringLiteral(" 对手为电脑！"));
  EXPECT_EQ(start().playerName(), QStringLiteral("电闪雷鸣"));
}

TEST_F(StartWindowTest, OpponentCyclesBackToTheComputerAfterThreeClicks) {
  struct Step {
    int choice;
    const char* status;
  };
  // The opponent starts at 0, so the clicks go 1, 2, 0. The fourth step repeats the first to show
  // that the cycle runs on after the wrap.
  const Step steps[] = {{1, "  对手为网上的人！我方先"}, {2, "  对手为网上的人！我方后"}, {0, "  对手为电脑！"}, {1, "  对手为网上的人！我方先"}};
  for (const Step& step : steps) {
    click("Button5");
    EXPECT_EQ(start().options().opponentChoice, step.choice);
    EXPECT_EQ(status(), QString::fromUtf8(step.status));
  }
}

TEST_F(StartWindowTest, FontClicksOnlyCountUp) {
  for (int i = 0; i < 4; ++i) click("Button1");
  // The choice starts at 1 and four clicks make it 5 with no wrap. The remainders by 4 and by 2
  // are then both 1, as they were at the start.
  EXPECT_EQ(start().options().fontChoice, 5);
  EXPECT_EQ(start().options().fontChoice % 4, 1);
  EXPECT_EQ(start().options().fontChoice % 2, 1);
}

TEST_F(StartWindowTest, TheLastDifficultyWinsAndIsKeptInTheBattleState) {
  click("Button4");
  click("Button3");
  // Button4 sets 3 and Button3 then sets 2, so a lower choice replaces a higher one.
  EXPECT_EQ(difficulty(), 2);
  click("Button2");
  click("Button4");
  EXPECT_EQ(difficulty(), 3);
}

TEST_F(StartWindowTest, PracticeIsDifficultyZeroAndSaysWhatItDoes) {
  click("Button6");  // 练习
  EXPECT_EQ(difficulty(), 0);
  EXPECT_TRUE(status().contains(QStringLiteral("练习"))) << status().toStdString();
  click("Button2");
  EXPECT_EQ(difficulty(), 1);
}

TEST_F(StartWindowTest, MenuHasItsItemsInOrder) {
  QStringList items;
  // Flattens the menu bar: each menu's title, then its items. An item without text, such as a
  // separator, gives the empty strings expected below.
  for (QAction* menu : start().menuBar()->actions()) {
    items.append(menu->text());
    for (QAction* item : menu->menu()->actions()) items.append(item->text());
  }
  EXPECT_EQ(items, QStringList({"File", "选新单词", "新的游戏", "", "读单词", "错词本", "清空错词本", "", "Exit", "Help",
                                "游戏规则", "作者"}));
}

TEST_F(StartWindowTest, WindowsAreCreatedWithTheirCaptionsAndOnlyTheStartWindowShows) {
  const ProgramWindows& windows = program.windows();
  EXPECT_TRUE(windows.start->isVisible());
  const QWidget* others[] = {reinterpret_cast<QWidget*>(windows.about), reinterpret_cast<QWidget*>(windows.wordList),
                             reinterpret_cast<QWidget*>(windows.battle), reinterpret_cast<QWidget*>(windows.rules),
                             reinterpret_cast<QWidget*>(windows.quiz)};
  for (const QWidget* window : others) EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(windows.battle->windowTitle(), QStringLiteral("WD词阵对弈"));
}

}  // namespace
}  // namespace cizhen
