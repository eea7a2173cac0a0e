// The quiz window: opening it asks the unit question; its buttons answer.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "battle/BattleState.h"
#include "platform/Cp936.h"
#include "shell/StartOptions.h"
#include "support/TestDoubles.h"
#include "vocabulary/QuizWindow.h"
#include "vocabulary/WordTable.h"

namespace cizhen {
namespace {

TEST(QuizWindow, OpeningAsksAndAButtonAnswers) {
  WordTable words;
  // Entry 0 is the one word filled in, and the memo check below relies on it being the one asked.
  words.word[0] = "cat";
  words.meaning[0] = cp936("n. 猫");
  BattleState battle;
  // Index 0 is a real word here, so -1 keeps each slot from naming it.
  for (int slot = 0; slot < kBlueSlots; ++slot) battle.blueRoster.wordIndex[slot] = -1;
  SeededRandom random(3);
  StartOptions options;
  TForm6 window({words, battle, random, options});
  window.show();
  EXPECT_TRUE(window.memo()->toPlainText().startsWith(QStringLiteral("  \n cat\n")));
  // Read from the quiz, so the test need not know where the right answer was placed. Button names
  // run two ahead: a rightChoice of 1 clicks Button3.
  const int right = window.quiz().rightChoice;
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button%1").arg(right + 2)), Qt::LeftButton);
  EXPECT_TRUE(window.memo()->toPlainText().contains(QStringLiteral("你很聪明哟")));
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);  // EXIT
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace cizhen
