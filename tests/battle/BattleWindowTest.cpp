// The battle window as a thin shell: opening it starts a game and paints it, presses of any
// button reach the board, missing media are named once and the game goes on.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "battle/BattleWindow.h"
#include "platform/CanvasView.h"
#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "shell/StartOptions.h"
#include "support/TempFolder.h"
#include "support/TestDoubles.h"
#include "vocabulary/WordImport.h"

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
  void press(QPoint at, Qt::MouseButton button) {
    QTest::mousePress(window.findChild<CanvasView*>(), button, Qt::NoModifier, at);
  }

  testing::RecordingSoundPlayer sound;
  testing::RecordingNotices notices;
  SeededRandom random{5};
  WordTable words;
  StartOptions options;
  TForm4 window;
};

TEST_F(BattleWindowTest, OpeningStartsAGameAndPaintsTheBoard) {
  open();
  EXPECT_EQ(window.state().mapReady, 1);
  EXPECT_EQ(pixel(4, 200), kGreen);
  EXPECT_EQ(pixel(300, 540), kSilver);
  EXPECT_EQ(window.size(), QSize(800, 553));
  EXPECT_EQ(sound.played.front(), QStringLiteral("newgame.wav"));
}

TEST_F(BattleWindowTest, AnyMouseButtonShowsAUnitsWord) {
  open();
  window.state().blueRoster.wordIndex[2] = 0;
  window.state().unitGrid[9][4] = 62002;
  press({4 * 72 + 20, 9 * 35 + 20}, Qt::RightButton);
  EXPECT_EQ(pixel(300, 540), kSilver);
  EXPECT_EQ(pixel(152, 535), kSilver);  // the info box replaced the start text's strip left of it
  window.FormPaint();
  press({4 * 72 + 20, 9 * 35 + 20}, Qt::MiddleButton);
  EXPECT_EQ(pixel(152, 535), kSilver);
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
  empty.enter();
  setDataDirectory(emptyData.path());
  open();
  setDataDirectory({});
  const QStringList lines = window.memo()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].contains(QStringLiteral("Bitmap1.bmp")));
  EXPECT_TRUE(lines[0].contains(QStringLiteral("Bitmap624.bmp")));
  EXPECT_TRUE(lines[0].contains(QStringLiteral("newgame.wav")));
  EXPECT_EQ(window.state().mapReady, 1);
  EXPECT_EQ(pixel(4, 200), kGreen);
}

}  // namespace
}  // namespace cizhen
