// A press on the board: the hit test, the info line of either side's unit, and the call to the
// local side's controller.

#include <gtest/gtest.h>

#include "battle/BoardPainter.h"
#include "battle/PointerInput.h"
#include "platform/Cp936.h"
#include "support/BattleHarness.h"

namespace cizhen {
namespace {

using testing::BattleHarness;

const QRgb kSilver = qRgb(192, 192, 192);

class PointerInputTest : public ::testing::Test {
 protected:
  PointerInputTest() {
    h.setWord(0, "responsible", "adj. 负责的");
    h.setWord(1, "cat", "n. 猫");
  }
  bool infoLineShown() const { return h.pixel(300, 540) == kSilver; }
  BattleHarness h;
};

TEST_F(PointerInputTest, EdgePixelsAndTheStatusStripAreIgnored) {
  h.placeUnit(Side::Blue, 0, 1, 1);    // its cell starts at (77, 37)
  h.placeUnit(Side::Blue, 1, 10, 14);  // the bottom-right cell
  struct Press {
    int x, y;
    bool counts;
  };
  const Press presses[] = {{77, 40, false},   {80, 37, false}, {795, 500, false}, {796, 500, false}, {780, 528, false},
                           {780, 540, false}, {5, 40, false},  {80, 40, true},    {794, 526, true}};
  for (const Press& press : presses) {
    h.canvas.clear(testing::kBackground);
    pressBoardAt(h.battle, press.x, press.y);
    EXPECT_EQ(isBoardHit(press.x, press.y), press.counts) << press.x << "," << press.y;
    EXPECT_EQ(infoLineShown(), press.counts) << press.x << "," << press.y;
  }
}

TEST_F(PointerInputTest, InfoLineJoinsTheWordLinesAndShowsTheMeaning) {
  h.placeUnit(Side::Red, 4, 3, 6, 1, 0);
  h.setWord(0, "abcdefghijkl", "n. 十二个字母");  // 11 + 1 bytes with font parity 1
  ASSERT_EQ(h.words.wordLine2[0], "l");
  pressBoardAt(h.battle, cellX(3) + 10, cellY(6) + 10);

  BattleHarness expected;
  expected.canvas.setFontSize(12);
  expected.canvas.setBrushColor(QColor(192, 192, 192));
  expected.canvas.rectangle(151, 528, 661, 550);
  {
    const Canvas::Clip insideTheStrip(expected.canvas, QRect(QPoint(6, 529), QPoint(793, 548)));
    expected.canvas.textOut(155, 530, cp936("abcdefghijkl: n. 十二个字母"));
  }
  const QRect strip(151, 528, 510, 22);
  EXPECT_EQ(h.canvas.image().copy(strip), expected.canvas.image().copy(strip));
  EXPECT_EQ(h.canvas.font().points, 12);
}

// The info line's text, on its silver background as tall as the 12-point font, stays inside
// the strip: the strip's border (y 549), the frame (y 550) and the rows below keep what the
// board's paint left there, in every board font and for meanings that reach below the line.
TEST_F(PointerInputTest, TheInfoLineLeavesTheStripBorderAndTheFrame) {
  for (int fontChoice : {1, 2, 3, 4}) {
    BattleHarness board;
    board.setWord(0, "typography", "n. 印刷术 (gjpqy)");
    board.placeUnit(Side::Red, 2, 4, 6, 0, 0);
    board.paint(fontChoice);
    QImage below = board.canvas.image().copy(0, 549, 800, 4);
    pressBoardAt(board.battle, cellX(4) + 10, cellY(6) + 10);
    EXPECT_EQ(board.canvas.image().copy(0, 549, 800, 4), below) << "font " << fontChoice;
    EXPECT_EQ(board.pixel(620, 540), kSilver);  // the info box, right of the text
    int inked = 0;                              // the text is drawn all the same
    for (int y = 530; y < 549; ++y)
      for (int x = 155; x < 400; ++x) inked += qBlue(board.pixel(x, y)) > qRed(board.pixel(x, y)) + 60;
    EXPECT_GT(inked, 150) << "font " << fontChoice;
  }
}

TEST_F(PointerInputTest, AnEmptyCellShowsNoInfoLine) {
  pressBoardAt(h.battle, cellX(4) + 10, cellY(4) + 10);
  EXPECT_FALSE(infoLineShown());
  EXPECT_EQ(h.canvas.brush().style, BrushStyle::Solid);  // set whether or not a unit is found
}

TEST_F(PointerInputTest, AConcealedUnitStillShowsItsWord) {
  h.state.opponent = Opponent::NetworkFirstMover;
  h.placeUnit(Side::Red, 0, 0, 0, 3, 1);
  ASSERT_TRUE(isConcealed(h.state, 0, 0, h.state.unitGrid[0][0]));
  pressBoardAt(h.battle, 20, 20);
  EXPECT_TRUE(infoLineShown());
}

TEST_F(PointerInputTest, WaitingForTheOpponentOnlyShowsTheInfoLine) {
  h.state.waitingForOpponent = true;
  h.placeUnit(Side::Blue, 0, 2, 2);
  const BattleState before = h.state;
  pressBoardAt(h.battle, cellX(2) + 5, cellY(2) + 5);
  EXPECT_TRUE(infoLineShown());
  EXPECT_EQ(h.state.unitGrid, before.unitGrid);
  EXPECT_EQ(h.state.selection.clickState, before.selection.clickState);
}

}  // namespace
}  // namespace cizhen

namespace cizhen {
namespace {

// The player's click on a unit of either side speaks its word, through the same voice the
// game's menu switches; an empty cell, a unit without a word and the opponent's replayed
// clicks stay silent.
TEST(PointerInputVoice, AClickOnAUnitOfEitherSideSpeaksItsWord) {
  testing::BattleHarness h;
  testing::RecordingVoice voice;
  h.battle.voice = &voice;
  h.setWord(0, "responsible", "adj. 负责的");
  h.setWord(1, "cat", "n. 猫");
  h.placeUnit(Side::Blue, 0, 1, 9, 0, 0);
  h.placeUnit(Side::Red, 3, 4, 2, 0, 1);
  h.placeUnit(Side::Red, 4, 6, 2, 0, 30);  // slot 30 holds no word
  voice.notice = QStringLiteral("没有声音设备，不能读单词");
  pressCell(h.battle, {4, 2}, Side::Blue);  // a replayed click, not the player's
  EXPECT_TRUE(voice.spoken.isEmpty());
  for (QPoint cell : {QPoint(1, 9), QPoint(4, 2), QPoint(6, 2), QPoint(8, 8)}) {
    const QPoint centre = cellCentre(cell.x(), cell.y());
    pressBoardAt(h.battle, centre.x(), centre.y());
  }
  EXPECT_EQ(voice.spoken, (QList<QByteArray>{"responsible", "cat"}));
  EXPECT_EQ(h.hooks.notices.count(QStringLiteral("没有声音设备，不能读单词")), 1);
}

}  // namespace
}  // namespace cizhen
