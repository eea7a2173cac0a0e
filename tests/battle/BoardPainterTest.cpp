// Pixels of the board: frame and grid, the bars of a unit's label, the word lines (long ones
// kept inside their cell), an erased cell, the start text kept inside the status strip, the
// arsenal's mark, and the concealment of grade-3 units in network games.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/BoardColours.h"
#include "battle/BoardPainter.h"
#include "battle/TurnEnd.h"
#include "battle/TurnRecord.h"
#include "support/BattleHarness.h"
#include "vocabulary/WordImport.h"

namespace cizhen {
namespace {

using testing::BattleHarness;

const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kSilver = qRgb(192, 192, 192);

class BoardPainterTest : public ::testing::Test {
 protected:
  BoardPainterTest() {
    h.state.opponent = Opponent::NetworkSecondMover;  // only the seven fixed sites: a quiet board
    h.setWord(0, "go");
  }
  BattleHarness h;
};

TEST_F(BoardPainterTest, FrameAndGridLines) {
  h.paint(1);
  // 16 horizontal lines at y = 1 and 35b + 2 from x = 4 to 796; away from the sites in column 0.
  for (int y : {1, 37, 72, 107, 142, 177, 212, 247, 282, 317, 352, 387, 422, 457, 492, 527}) {
    EXPECT_EQ(h.pixel(4, y), kGreen) << y;
    EXPECT_EQ(h.pixel(40, y), kGreen) << y;
    EXPECT_EQ(h.pixel(796, y), kGreen) << y;
    EXPECT_NE(h.pixel(797, y), kGreen) << y;
  }
  // 11 vertical lines from y = 1 to 550, and the frame's right edge at x = 796.
  // Site pictures are as wide as the cell spacing and cover the grid line on their right, so
  // look at row 4, where no site lies.
  for (int x : {4, 76, 148, 220, 292, 364, 436, 508, 580, 652, 724, 796}) {
    EXPECT_EQ(h.pixel(x, 160), kGreen) << x;
    EXPECT_EQ(h.pixel(x, 550), kGreen) << x;
    EXPECT_NE(h.pixel(x, 551), kGreen) << x;
  }
  EXPECT_NE(h.pixel(40, 20), kGreen);    // inside cell (0, 0): not a grid pixel
  EXPECT_EQ(h.pixel(40, 2), kGreen);     // the first paint's extra line under the top edge
  EXPECT_EQ(h.pixel(40, 540), kSilver);  // the status strip
}

TEST_F(BoardPainterTest, LaterPaintsDrawUnitsAndTheirLabels) {
  h.paint(1);
  h.placeUnit(Side::Blue, 4, 1, 9);
  const int x = cellX(1), y = cellY(9);
  EXPECT_NE(h.pixel(x + 10, y + 29), kRed);
  h.canvas.clear(testing::kBackground);  // as the window does before every paint
  h.paint(1);
  EXPECT_EQ(h.pixel(x + 10, y + 29), kRed);
  EXPECT_NE(h.pixel(40, 2), kGreen);  // later paints leave out the extra line
}

struct BarCase {
  float health;
  int redUpTo;  // last red pixel, as an offset from the cell's x; -1 for none
};
void PrintTo(const BarCase& c, std::ostream* out) { *out << "health " << c.health; }

class HealthBarTest : public BoardPainterTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(HealthBarTest, RedBarOverTheGreenBase) {
  const int x = cellX(2), y = cellY(3);
  h.placeUnit(Side::Red, 7, 2, 3, 0, 0, GetParam().health);
  drawUnitLabel(h.battle, Side::Red, x, y, 7, LabelStyle::Normal);
  for (int dx = 5; dx <= 47; ++dx) {
    for (int barRow : {y + 28, y + 29}) {
      const bool red = dx <= GetParam().redUpTo;
      const QRgb expected = red ? kRed : (dx >= 6 && dx <= 46 ? kGreen : testing::kBackground.rgb());
      EXPECT_EQ(h.pixel(x + dx, barRow), expected) << "x + " << dx << " row " << barRow - y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Label, HealthBarTest,
                         ::testing::Values(BarCase{100.0f, 45}, BarCase{50.0f, 24}, BarCase{2.0f, -1}, BarCase{-20.0f, -1}));

struct BarEndCase {
  int column;
  float health;
  int end;  // the first pixel after the bar, as an offset from the cell's x; 5 for no bar
};
void PrintTo(const BarEndCase& c, std::ostream* out) { *out << "column " << c.column << " health " << c.health; }

class HealthBarEndTest : public BoardPainterTest, public ::testing::WithParamInterface<BarEndCase> {};

// Healths a little below a whole bar length: x + 5 plus the length lies just below a whole
// number, which a single-precision sum rounds up to it, one pixel too far.
TEST_P(HealthBarEndTest, TheBarEndsAtTheWholePartOfTheExactSum) {
  const BarEndCase& c = GetParam();
  const int x = cellX(c.column), y = cellY(6);
  h.placeUnit(Side::Red, 7, c.column, 6, 0, 0, c.health);
  drawUnitLabel(h.battle, Side::Red, x, y, 7, LabelStyle::Normal);
  EXPECT_EQ(healthBarEnd(x, c.health), x + c.end);
  for (int dx = 4; dx <= 47; ++dx) EXPECT_EQ(h.pixel(x + dx, y + 29) == kRed, dx >= 5 && dx < c.end) << "x + " << dx;
}

INSTANTIATE_TEST_SUITE_P(Label, HealthBarEndTest,
                         ::testing::Values(BarEndCase{0, 78.0487747f, 36}, BarEndCase{1, 2.43901539f, 5}, BarEndCase{3, 99.9999924f, 45},
                                           BarEndCase{5, 48.7804489f, 24}, BarEndCase{7, 2.4389503f, 5}, BarEndCase{10, 99.9999924f, 45},
                                           BarEndCase{10, 100.0f, 46}));

TEST_F(BoardPainterTest, LevelBarOverTheThinBase) {
  const int x = cellX(2), y = cellY(3);
  h.placeUnit(Side::Blue, 3, 2, 3, 1, 0, 100.0f, 3);
  drawUnitLabel(h.battle, Side::Blue, x, y, 3, LabelStyle::Normal);
  for (int dx = 54; dx <= 65; ++dx) {
    const QRgb expected = dx <= 56 ? kRed : (dx <= 64 ? kGreen : testing::kBackground.rgb());
    EXPECT_EQ(h.pixel(x + dx, y + 29), expected) << "x + " << dx;
    EXPECT_NE(h.pixel(x + dx, y + 28), kRed) << "the level bar is one pixel high";
  }
}

struct WordLineCase {
  int length;
  int points;
  int firstLineY, secondLineY;  // offsets; -1 when there is no second line
};
void PrintTo(const WordLineCase& c, std::ostream* out) { *out << "length " << c.length; }

class WordLineTest : public BoardPainterTest, public ::testing::WithParamInterface<WordLineCase> {};

// The label must look exactly like its lines drawn by hand at the expected size and places.
TEST_P(WordLineTest, SizeAndPlaceOfTheWordLines) {
  const WordLineCase& c = GetParam();
  QByteArray word;
  for (int i = 0; i < c.length; ++i) word += char('a' + i % 26);
  h.setWord(5, word);
  h.placeUnit(Side::Blue, 1, 0, 0, 0, 5, 0.0f);
  drawUnitLabel(h.battle, Side::Blue, cellX(0), cellY(0), 1, LabelStyle::Normal);
  EXPECT_EQ(h.canvas.font().points, c.points);

  BattleHarness expected;
  Canvas& canvas = expected.canvas;
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.setFontName(h.canvas.font().name);
  canvas.setFontSize(c.points);
  canvas.setFontColor(Qt::blue);
  canvas.textOutWithin(cellX(0) + 2, cellY(0) + c.firstLineY, h.words.wordLine1[5], kWordLineRoom);
  if (c.secondLineY >= 0) canvas.textOutWithin(cellX(0) + 2, cellY(0) + c.secondLineY, h.words.wordLine2[5], kWordLineRoom);
  const QRect textArea(cellX(0), cellY(0), 72, 27);
  EXPECT_EQ(h.canvas.image().copy(textArea), canvas.image().copy(textArea));
}

INSTANTIATE_TEST_SUITE_P(Label, WordLineTest,
                         ::testing::Values(WordLineCase{8, 11, 2, -1}, WordLineCase{9, 10, 1, 12}, WordLineCase{11, 9, 1, 12},
                                           WordLineCase{12, 9, 1, 12}, WordLineCase{19, 8, 1, 14}));

// The relative luminance and contrast ratio of two colours, as accessibility guidelines
// measure the readability of text: 4.5 or more reads well at small sizes.
double luminance(QColor c) {
  auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double contrast(QColor a, QColor b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of a picture where a one-line word stands on it.
QColor underTheWord(const QImage& picture) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = 2; y < 15; ++y)
    for (int x = 2; x < 48; ++x, ++n) {
      const QColor c = picture.pixelColor(x, y);
      r += c.redF(), g += c.greenF(), b += c.blueF();
    }
  return QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
}

// A selected unit's word stands on the selection marker, a moved one's on its own picture.
TEST_F(BoardPainterTest, SelectedAndMovedWordsReadWellOnTheirPictures) {
  for (Picture picture : {Picture::Selection, Picture::Blue0, Picture::Blue1, Picture::Blue2, Picture::Blue3, Picture::Red0, Picture::Red1,
                          Picture::Red2, Picture::Red3}) {
    const QColor ground = underTheWord(h.pictures.picture(picture));
    EXPECT_GE(contrast(colours::kBrown, ground), 4.5) << static_cast<int>(picture) << " " << ground.name().toStdString();
  }
}

TEST_F(BoardPainterTest, LabelStylesColourTheWord) {
  h.placeUnit(Side::Blue, 1, 0, 0);
  // Text is smoothed: count the pixels of each colour's character (pure blue, pure green, and
  // the brown of a selected or moved unit, dark enough to read on the pale pictures).
  auto kindOf = [](QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (b > 100 && b > 2 * std::max(r, g)) return 0;
    if (g > 60 && g > 2 * std::max(r, b)) return 1;
    if (r > 100 && r > 2 * std::max(g, b)) return 2;
    return -1;
  };
  const LabelStyle styles[] = {LabelStyle::Normal, LabelStyle::Fought, LabelStyle::Selected};
  for (int i = 0; i < 3; ++i) {
    h.canvas.clear(Qt::black);
    drawUnitLabel(h.battle, Side::Blue, cellX(0), cellY(0), 1, styles[i]);
    int counts[3] = {0, 0, 0};
    for (int y = 2; y < 20; ++y)
      for (int x = 5; x < 40; ++x)
        if (const int kind = kindOf(h.pixel(x, y)); kind >= 0) ++counts[kind];
    EXPECT_GT(counts[i], 10) << i;
    for (int other = 0; other < 3; ++other)
      if (other != i) {
        EXPECT_EQ(counts[other], 0) << i;
      }
  }
  EXPECT_EQ(h.canvas.font().color, QColor(Qt::blue));  // every label leaves blue lettering behind
}

TEST_F(BoardPainterTest, NoLabelForASlotWithoutAWord) {
  h.placeUnit(Side::Red, 2, 0, 0, 0, -1);
  const QImage before = h.canvas.image().copy();
  drawUnitLabel(h.battle, Side::Red, cellX(0), cellY(0), 2, LabelStyle::Normal);
  EXPECT_EQ(h.canvas.image(), before);
}

TEST_F(BoardPainterTest, EraseCellRestoresTheTopEdgeOfASiteBelow) {
  const int x = cellX(2), y = cellY(3);
  eraseCell(h.battle, x, y);
  EXPECT_EQ(h.pixel(x + 30, y + 10), kSilver);
  EXPECT_EQ(h.pixel(x - 1, y + 10), kGreen);
  EXPECT_EQ(h.pixel(x + 71, y + 10), kGreen);
  EXPECT_EQ(h.pixel(x + 30, y + 35), kGreen);
  EXPECT_EQ(h.pixel(x + 72, y + 10), testing::kBackground.rgb());

  h.state.siteGrid[4][2] = 65;
  eraseCell(h.battle, x, y);
  for (int dx = 0; dx <= 68; ++dx) EXPECT_EQ(h.pixel(x + dx, y + 35), kWhite) << dx;
  EXPECT_EQ(h.pixel(x + 69, y + 35), kGreen);
  EXPECT_EQ(h.canvas.pen().color, colours::kGreen);
}

TEST_F(BoardPainterTest, EraseCellOnTheLastRowDrawsNoWhiteLine) {
  const int x = cellX(4), y = cellY(14);
  h.state.unitGrid[14][4] = 62001;
  eraseCell(h.battle, x, y);
  EXPECT_EQ(h.pixel(x + 30, y + 35), kGreen);
}

// A red grade-3 unit at column 0 row 0, seen from the blue machine.
TEST_F(BoardPainterTest, GradeThreeUnitIsSeenOnlyWithANeighbourOfTheOtherSide) {
  h.state.opponent = Opponent::NetworkFirstMover;
  h.placeUnit(Side::Red, 0, 0, 0, 3);
  EXPECT_TRUE(isConcealed(h.state, 0, 0, h.state.unitGrid[0][0]));
  const struct {
    int column, row;
    bool seen;
  } neighbours[] = {{0, 1, true}, {1, 0, true}, {1, 1, true}, {2, 0, false}, {0, 2, false}, {2, 2, false}};
  for (const auto& n : neighbours) {
    h.placeUnit(Side::Blue, 1, n.column, n.row);
    EXPECT_EQ(isConcealed(h.state, 0, 0, h.state.unitGrid[0][0]), !n.seen) << n.column << "," << n.row;
    h.state.unitGrid[n.row][n.column] = 0;
  }
  h.state.opponent = Opponent::Computer;
  EXPECT_FALSE(isConcealed(h.state, 0, 0, h.state.unitGrid[0][0]));  // against the computer all is seen
  h.state.opponent = Opponent::NetworkSecondMover;
  EXPECT_FALSE(isConcealed(h.state, 0, 0, h.state.unitGrid[0][0]));  // red's own unit on the red machine
}

TEST_F(BoardPainterTest, AConcealedUnitIsNotDrawnAtAPaint) {
  h.state.opponent = Opponent::NetworkFirstMover;
  h.state.mapReady = true;
  h.placeUnit(Side::Red, 0, 0, 0, 3);
  h.paint(1);
  EXPECT_NE(h.pixel(cellX(0) + 10, cellY(0) + 29), kRed);
  h.placeUnit(Side::Blue, 1, 1, 1);
  h.paint(1);
  EXPECT_EQ(h.pixel(cellX(0) + 10, cellY(0) + 29), kRed);
}

struct LongLineCase {
  int fontChoice;
  int parity;  // the word split's font parity
  char letter;
  int length;
};
void PrintTo(const LongLineCase& c, std::ostream* out) {
  *out << "font " << c.fontChoice << " parity " << c.parity << " " << c.length << " x " << c.letter;
}

class LongWordTest : public BoardPainterTest, public ::testing::WithParamInterface<LongLineCase> {};

// The longest lines of each size step, in wide letters: every line stays between its start,
// 2 pixels into the cell, and the grid line on the cell's right, and still uses the room.
TEST_P(LongWordTest, EveryLineStaysInsideItsCell) {
  const LongLineCase& c = GetParam();
  h.paint(c.fontChoice);  // the first paint chooses the board font
  const QByteArray word(c.length, c.letter);
  const DisplayLines lines = splitWord(word, c.parity);
  h.words.word[5] = word;
  h.words.wordLength[5] = c.length;
  h.words.wordLine1[5] = lines.line1;
  h.words.wordLine2[5] = lines.line2;
  const int column = 3, row = 7, x = cellX(column), y = cellY(row);
  h.placeUnit(Side::Blue, 1, column, row, 0, 5);
  h.canvas.clear(Qt::white);
  drawUnitLabel(h.battle, Side::Blue, x, y, 1, LabelStyle::Normal);

  // Blue lettering on white: every inked pixel keeps full blue; the bars are green and red.
  int left = 1000, right = -1, inked = 0;
  for (int py = y - 2; py < y + 28; ++py)
    for (int px = x - 72; px < x + 144; ++px) {
      const QRgb p = h.pixel(px, py);
      if (p == qRgb(255, 255, 255) || qBlue(p) != 255) continue;
      left = std::min(left, px), right = std::max(right, px), ++inked;
    }
  EXPECT_GE(left, x + 2);
  EXPECT_LE(right, x + 70) << "past the cell by " << right - (x + 70);
  EXPECT_GE(right, x + 60) << "a long line uses its room";
  EXPECT_GT(inked, 4 * c.length);
}

std::vector<LongLineCase> longLineCases() {
  std::vector<LongLineCase> cases;
  // 8 letters at size 11, 10 at size 10, 18 at size 9 and 32 (two full lines) at size 8.
  for (int fontChoice = 0; fontChoice < 4; ++fontChoice)
    for (int parity = 0; parity < 2; ++parity)
      for (char letter : {'m', 'w', 'W'})
        for (int length : {8, 10, 18, 32}) cases.push_back({fontChoice, parity, letter, length});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Label, LongWordTest, ::testing::ValuesIn(longLineCases()));

// The last rows of the window under the strip, as the frame and the strip leave them at a later
// paint: the strip's border (y 549) from x 5 to 794, the frame's bottom line (y 550) from x 4 to
// 796 with its sides at x 4 and 796, nothing below.
QRgb frameRowPixel(int x, int y) {
  const QRgb background = testing::kBackground.rgb();
  if (y == 549) return x == 4 || (x >= 5 && x <= 794) || x == 796 ? kGreen : background;
  if (y == 550) return x >= 4 && x <= 796 ? kGreen : background;
  return background;
}

class StripTextTest : public BoardPainterTest, public ::testing::WithParamInterface<int> {};

// The start text takes the size the last text left: after an info line, 12 points, whose "pass"
// reaches below the strip unless it is kept inside.
TEST_P(StripTextTest, TheStartTextLeavesTheStripBorderAndTheFrame) {
  h.paint(GetParam());
  for (int points : {11, 12, 14}) {
    h.canvas.setFontSize(points);
    h.canvas.clear(testing::kBackground);
    h.paint(GetParam());
    for (int y = 549; y <= 552; ++y)
      for (int x = 0; x < 800; ++x) ASSERT_EQ(h.pixel(x, y), frameRowPixel(x, y)) << points << " points at " << x << "," << y;
    int inked = 0;  // the text itself is still there
    for (int y = 532; y < 549; ++y)
      for (int x = 208; x < 640; ++x) inked += qBlue(h.pixel(x, y)) > qRed(h.pixel(x, y)) + 60;
    EXPECT_GT(inked, 200) << points;
  }
}

// A pass writes the gold and soldier counts and the year on the strip at 11 points; their Han
// glyphs reach below the strip's inside unless they are kept there. The pass's own silver fill
// covers the strip's border from x 150 to 649, so there only green or silver may remain.
TEST_P(StripTextTest, ThePassTextsLeaveTheFrame) {
  BattleHarness board;
  board.setWord(0, "cat", "n. 猫");
  board.state.opponent = Opponent::Computer;
  board.paint(GetParam());
  const QImage below = board.canvas.image().copy(0, 550, 800, 3);
  NoSender peer;
  NoQuiz quiz;
  TurnEndLinks links{peer, quiz};
  passTurn(board.battle, links);
  ASSERT_EQ(board.state.passCount, 1);
  EXPECT_EQ(board.canvas.image().copy(0, 550, 800, 3), below);
  for (int x = 5; x < 795; ++x) {
    const QRgb p = board.pixel(x, 549);
    EXPECT_TRUE(p == kGreen || p == kSilver) << "ink at " << x << ",549";
  }
  int inked = 0;  // the counts are written all the same
  for (int y = 532; y < 549; ++y)
    for (int x = 160; x < 640; ++x) inked += board.pixel(x, y) != kSilver && board.pixel(x, y) != kGreen;
  EXPECT_GT(inked, 200);
}

INSTANTIATE_TEST_SUITE_P(Strip, StripTextTest, ::testing::Values(1, 2, 3, 4));

struct ArsenalCase {
  Opponent opponent;
  Side hiddenSide;
  QPoint arsenal;
};
void PrintTo(const ArsenalCase& c, std::ostream* out) { *out << "mode " << static_cast<int>(c.opponent); }

class HiddenOnArsenalTest : public BoardPainterTest, public ::testing::WithParamInterface<ArsenalCase> {};

// An enemy grade-3 unit alone on its own arsenal is hidden: the cell looks exactly like the
// empty arsenal, mark and all, so its look gives nothing away.
TEST_P(HiddenOnArsenalTest, TheArsenalLooksEmpty) {
  const ArsenalCase& c = GetParam();
  const QRect cell(cellX(c.arsenal.x()), cellY(c.arsenal.y()), 72, 35);
  auto paintedCell = [&](bool withHiddenUnit) {
    BattleHarness board;
    board.setWord(0, "responsibility");
    board.state.opponent = c.opponent;
    board.paint(1);
    if (withHiddenUnit) {
      board.placeUnit(c.hiddenSide, 4, c.arsenal.x(), c.arsenal.y(), 3);
      EXPECT_TRUE(isConcealed(board.state, c.arsenal.x(), c.arsenal.y(), board.state.unitAt(c.arsenal)));
    }
    board.canvas.clear(testing::kBackground);
    board.paint(1);
    return board.canvas.image().copy(cell);
  };
  const QImage empty = paintedCell(false);
  EXPECT_EQ(paintedCell(true), empty);
  int marked = 0;  // and the empty arsenal does carry its mark
  for (int y = 0; y < empty.height(); ++y)
    for (int x = 0; x < empty.width(); ++x) marked += qBlue(empty.pixel(x, y)) > qRed(empty.pixel(x, y)) + 60;
  EXPECT_GT(marked, 30);
}

INSTANTIATE_TEST_SUITE_P(Arsenal, HiddenOnArsenalTest,
                         ::testing::Values(ArsenalCase{Opponent::NetworkFirstMover, Side::Red, kRedArsenal},
                                           ArsenalCase{Opponent::NetworkSecondMover, Side::Blue, kBlueArsenal}));

// A press leaves a solid silver brush; the board redrawn after it (as a pass redraws it) must not
// put a silver box behind "兵工厂", and must hand the brush back as it found it.
TEST_F(BoardPainterTest, TheArsenalMarkIsDrawnHollowAndKeepsTheBrush) {
  auto cellAfterRedraw = [](bool solidBrushBefore) {
    BattleHarness board;
    board.paint(1);
    if (solidBrushBefore)
      board.canvas.setBrushColor(colours::kSilver);
    else
      board.canvas.setBrushStyle(BrushStyle::Hollow);
    board.canvas.clear(testing::kBackground);
    drawBoardCell(board.battle, kBlueArsenal.x(), kBlueArsenal.y());
    EXPECT_EQ(board.canvas.brush().style, solidBrushBefore ? BrushStyle::Solid : BrushStyle::Hollow);
    if (solidBrushBefore) {
      EXPECT_EQ(board.canvas.brush().color, colours::kSilver);
    }
    return board.canvas.image().copy(QRect(cellX(kBlueArsenal.x()), cellY(kBlueArsenal.y()), 72, 35));
  };
  const QImage hollow = cellAfterRedraw(false);
  const QImage afterAPress = cellAfterRedraw(true);
  int silver = 0;
  for (int y = 0; y < afterAPress.height(); ++y)
    for (int x = 0; x < afterAPress.width(); ++x) silver += afterAPress.pixel(x, y) == kSilver && hollow.pixel(x, y) != kSilver;
  EXPECT_EQ(silver, 0);
  EXPECT_EQ(afterAPress, hollow);
}

TEST_F(BoardPainterTest, BoardFontFollowsTheFontChoiceModFour) {
  EXPECT_EQ(boardFontName(1), QStringLiteral("华文行楷"));
  EXPECT_EQ(boardFontName(2), QStringLiteral("宋体"));
  EXPECT_EQ(boardFontName(3), QStringLiteral("华文中宋"));
  EXPECT_EQ(boardFontName(4), QStringLiteral("华文细黑"));
  EXPECT_EQ(boardFontName(5), QStringLiteral("华文行楷"));
  h.paint(4);
  EXPECT_EQ(h.canvas.font().name, QStringLiteral("华文细黑"));
}

}  // namespace
}  // namespace cizhen
