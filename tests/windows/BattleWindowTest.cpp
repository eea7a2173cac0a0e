// The battle window as a thin shell: opening it starts a game and paints it, presses of any
// button reach the board, missing media are named once and the game goes on.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "battle/BoardGeometry.h"
#include "battle/GameOptions.h"
#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "platform/qt/CanvasView.h"
#include "support/TempFolder.h"
#include "support/TestDoubles.h"
#include "vocabulary/WordImport.h"
#include "windows/BattleWindow.h"

namespace cizhen {
namespace {

const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kSilver = qRgb(192, 192, 192);

class BattleWindowTest : public ::testing::Test {
 protected:
  BattleWindowTest() : window({sound, random, words, options, notices, [] { return QStringLiteral("tester"); }, 0}) {
    words.word[0] = words.wordLine1[0] = "cat";
    words.wordLength[0] = 3;
    words.meaning[0] = cp936("n. 猫");
  }
  void open() {
    window.show();
    QTest::qWait(20);  // the paint follows the opening on the event loop
  }
  QRgb pixel(int x, int y) const { return window.canvas().pixel(x, y); }
  // A press that waits in the event queue, as one made while a handler sleeps does.
  void queuePress(QWidget* target, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(target,
                                  new QMouseEvent(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
  }
  void press(QPoint at, Qt::MouseButton button) { QTest::mousePress(window.findChild<CanvasView*>(), button, Qt::NoModifier, at); }

  testing::RecordingSoundPlayer sound;
  testing::RecordingNotices notices;
  SeededRandom random{5};
  WordTable words;
  GameOptions options;
  BattleWindow window;
};

TEST_F(BattleWindowTest, OpeningStartsAGameAndPaintsTheBoard) {
  open();
  EXPECT_TRUE(window.state().mapReady);
  EXPECT_EQ(pixel(4, 200), kGreen);
  EXPECT_EQ(pixel(300, 540), kSilver);
  EXPECT_EQ(window.size(), QSize(800, 625));
  EXPECT_EQ(sound.played.front(), QStringLiteral("newgame.wav"));
}

TEST_F(BattleWindowTest, AnyMouseButtonShowsAUnitsWord) {
  open();
  window.state().blueRoster.wordIndex[2] = 0;
  window.state().unitGrid[9][4] = 62002;
  press({4 * 72 + 20, 9 * 35 + 20}, Qt::RightButton);
  EXPECT_EQ(pixel(300, 540), kSilver);
  EXPECT_EQ(pixel(152, 535), kSilver);  // the info box replaced the start text's strip left of it
  window.paintWindow();
  press({4 * 72 + 20, 9 * 35 + 20}, Qt::MiddleButton);
  EXPECT_EQ(pixel(152, 535), kSilver);
}

// The window opens at the top-left corner of the screen's free area, frame included, so the
// whole board is in sight from the top-left and the title bar stays on the screen (a dialog
// would be centred over the screen, cutting off the board's bottom on a low one).
TEST_F(BattleWindowTest, OpensAtTheTopLeftOfTheScreenWithTheWholeBoardInSight) {
  open();
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_EQ(window.frameGeometry().topLeft(), screen.topLeft());
  // The board's frame, 4..796 across and 1..550 down, and the "pass" button beside the strip.
  const QRect board(window.mapToGlobal(QPoint(4, 1)), window.mapToGlobal(QPoint(796, 550)));
  EXPECT_TRUE(screen.contains(board)) << board.x() << "," << board.y() << " on " << screen.width() << "x" << screen.height();
  EXPECT_TRUE(screen.contains(
      window.findChild<QPushButton*>(QStringLiteral("Button1"))->frameGeometry().translated(window.mapToGlobal(QPoint(0, 0)))));
  window.hide();
  open();  // opened again for the next game: still there
  EXPECT_EQ(window.frameGeometry().topLeft(), screen.topLeft());
}

TEST_F(BattleWindowTest, ReopeningStartsANewGame) {
  open();
  window.state().year = 150;
  window.hide();
  open();
  EXPECT_EQ(window.state().year, 100);
  EXPECT_EQ(sound.played.size(), 2);
}

TEST_F(BattleWindowTest, MissingMediaAreNamedOnceAndTheGameGoesOn) {
  testing::TempFolder empty, emptyData;
  setStartDirectory(empty.path());
  setDataDirectory(emptyData.path());
  open();
  setDataDirectory({});
  setStartDirectory({});
  const QStringList lines = window.memo()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].contains(QStringLiteral("Bitmap1.bmp")));
  EXPECT_TRUE(lines[0].contains(QStringLiteral("Bitmap624.bmp")));
  EXPECT_TRUE(lines[0].contains(QStringLiteral("newgame.wav")));
  EXPECT_TRUE(window.state().mapReady);
  EXPECT_EQ(pixel(4, 200), kGreen);
}

TEST_F(BattleWindowTest, NoKeyClosesTheWindowOrPressesPass) {
  open();
  window.pass();
  ASSERT_EQ(window.state().passCount, 1);
  for (QWidget* target : {window.focusWidget(), static_cast<QWidget*>(&window)}) {
    if (!target) continue;
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(target, key);
  }
  QTest::qWait(20);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.state().passCount, 1);
  for (QPushButton* button : window.findChildren<QPushButton*>()) EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
}

TEST_F(BattleWindowTest, ClosingAGameUnderWayAsksFirst) {
  open();
  window.close();  // before the first pass nothing is lost
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(notices.questions.isEmpty());

  open();
  window.pass();
  window.close();
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(notices.questions.size(), 1);
  EXPECT_EQ(notices.questions[0].text, QStringLiteral("结束这局游戏？"));
  notices.answerYes = true;
  window.close();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(BattleWindowTest, PressesMadeDuringAPassAreDropped) {
  open();
  window.pass();  // blue's first unit comes out of the arsenal
  const int unit = window.state().unitGrid[13][5];
  ASSERT_EQ(unit / 100, 620);
  // While the computer plays: the unit is selected and sent a cell up, and "pass" pressed again.
  QWidget* board = window.findChild<CanvasView*>();
  queuePress(board, cellCentre(5, 13));
  queuePress(board, cellCentre(5, 12));
  queuePress(window.findChild<QPushButton*>(QStringLiteral("Button1")), {10, 8});
  window.pass();
  QTest::qWait(50);
  EXPECT_EQ(window.state().passCount, 2);
  EXPECT_EQ(window.state().unitGrid[13][5], unit);
  EXPECT_EQ(window.state().unitGrid[12][5], 0);
  EXPECT_FALSE(window.state().selection.unitSelected);
}

TEST_F(BattleWindowTest, TheTextBoxAlwaysShowsItsNewestLine) {
  open();
  QPlainTextEdit* memo = window.memo();
  // The newest notice is in sight from its first character to its last, also when it wraps.
  auto newestInSight = [memo] {
    QTextCursor cursor(memo->document()->lastBlock());
    const QRect first = memo->cursorRect(cursor);
    cursor.movePosition(QTextCursor::EndOfBlock);
    const QRect last = memo->cursorRect(cursor);
    const QRect box = memo->viewport()->rect();
    return box.contains(first) && box.contains(last);
  };
  for (int i = 0; i < 12; ++i) window.chooseNetAction();  // each shows its hint
  ASSERT_GT(memo->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(newestInSight());
  memo->verticalScrollBar()->setValue(0);  // the player looked back
  window.chooseNetAction();
  EXPECT_TRUE(newestInSight());
  window.pressAt(cellCentre(5, 13));  // no unit there: nothing to say
  window.state().blueRoster.wordIndex[0] = 0;
  window.state().blueRoster.rank[0] = 300;  // resting three passes
  window.state().unitGrid[13][5] = 62000;
  window.pressAt(cellCentre(5, 13));
  ASSERT_TRUE(memo->toPlainText().endsWith(QStringLiteral("此兵休息，3回合后能走")));
  EXPECT_TRUE(newestInSight());
}

// The text box lies under the board and its strip, clear of every cell, and a fight's line, even
// one of two long words, stands on one line of it.
TEST_F(BattleWindowTest, TheTextBoxLiesUnderTheBoardAndTellsAFightOnOneLine) {
  open();
  QPlainTextEdit* memo = window.memo();
  EXPECT_GE(memo->geometry().top(), 552);  // the board's frame ends at 551
  EXPECT_GE(memo->geometry().width(), 790);
  const QString longest = QStringLiteral("蓝 responsibility(14，按11算) 攻 红 international(13，按13算)：−100 / −100，两个都倒下");
  EXPECT_LT(memo->fontMetrics().horizontalAdvance(longest), memo->viewport()->width() - 2 * memo->document()->documentMargin());

  words.word[1] = words.wordLine1[1] = "horse";
  words.wordLength[1] = 5;
  BattleState& s = window.state();
  s.blueRoster.wordIndex[0] = 0;
  s.blueRoster.column[0] = 2, s.blueRoster.row[0] = 13;
  s.blueRoster.health[0] = 100.0f;
  s.unitGrid[13][2] = 62000;
  s.redRoster.wordIndex[1] = 1;
  s.redRoster.column[1] = 2, s.redRoster.row[1] = 12;
  s.redRoster.health[1] = 100.0f;
  s.redRoster.rank[1] = 0;
  s.unitGrid[12][2] = 61001;
  window.pressAt(cellCentre(2, 13));
  window.pressAt(cellCentre(2, 12));  // the blue unit attacks the red one above it
  const QTextBlock line = memo->document()->lastBlock();
  EXPECT_TRUE(line.text().startsWith(QStringLiteral("蓝 cat(3) 攻 红 horse(5)：−"))) << line.text().toStdString();
  EXPECT_EQ(line.layout()->lineCount(), 1);
}

}  // namespace
}  // namespace cizhen
