// The canvas's pixel rules, which the board layout depends on: lines stop before their end
// point, rectangles leave their right and bottom edges, not-xor drawn twice undoes itself.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <set>

#include "platform/Canvas.h"

namespace cizhen {
namespace {

const QRgb kWhite = 0xffffffff;
const QRgb kBlack = 0xff000000;

// The set of painted (non-white) pixels, as "x,y" pairs.
std::set<std::pair<int, int>> painted(const Canvas& canvas) {
  std::set<std::pair<int, int>> result;
  for (int y = 0; y < canvas.image().height(); ++y)
    for (int x = 0; x < canvas.image().width(); ++x)
      if (canvas.pixel(x, y) != kWhite) result.insert({x, y});
  return result;
}

std::set<std::pair<int, int>> block(int left, int top, int right, int bottom) {  // right, bottom inclusive
  std::set<std::pair<int, int>> result;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) result.insert({x, y});
  return result;
}

struct LineCase {
  const char* name;
  int width;
  QPoint from, to;
  std::set<std::pair<int, int>> expected;
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }


class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, PaintsUpToButNotIncludingTheEndPoint) {
  const LineCase& c = GetParam();
  Canvas canvas(40, 40, Qt::white);
  canvas.setPenColor(Qt::black);
  canvas.setPenWidth(c.width);
  canvas.moveTo(c.from.x(), c.from.y());
  canvas.lineTo(c.to.x(), c.to.y());
  EXPECT_EQ(painted(canvas), c.expected);
  EXPECT_EQ(canvas.penPosition(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, LineTest,
    ::testing::Values(LineCase{"width1_right", 1, {10, 20}, {15, 20}, block(10, 20, 14, 20)},
                      LineCase{"width1_left", 1, {15, 20}, {10, 20}, block(11, 20, 15, 20)},
                      LineCase{"width1_down", 1, {5, 3}, {5, 9}, block(5, 3, 5, 8)},
                      LineCase{"width1_up", 1, {5, 9}, {5, 3}, block(5, 4, 5, 9)},
                      LineCase{"width1_empty", 1, {7, 7}, {7, 7}, {}},
                      LineCase{"width2_right", 2, {10, 20}, {15, 20}, block(10, 19, 14, 20)},
                      LineCase{"width2_down", 2, {5, 3}, {5, 9}, block(4, 3, 5, 8)},
                      LineCase{"width2_empty", 2, {10, 20}, {10, 20}, {}},
                      LineCase{"width3_right", 3, {10, 20}, {15, 20}, block(10, 19, 14, 21)},
                      LineCase{"width1_diagonal", 1, {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, RectangleLeavesRightAndBottomEdgesUnpainted) {
  Canvas canvas(40, 40, Qt::white);
  canvas.setPenColor(Qt::black);
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.rectangle(10, 20, 20, 25);
  std::set<std::pair<int, int>> outline = block(10, 20, 19, 24);
  for (const auto& inside : block(11, 21, 18, 23)) outline.erase(inside);
  EXPECT_EQ(painted(canvas), outline);
}

TEST(Canvas, SettingABrushColourMakesTheBrushSolid) {
  Canvas canvas(40, 40, Qt::white);
  canvas.setPenColor(Qt::black);
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.setBrushColor(QColor(192, 192, 192));
  canvas.rectangle(10, 20, 20, 25);
  EXPECT_EQ(canvas.pixel(10, 20), kBlack);
  EXPECT_EQ(canvas.pixel(19, 24), kBlack);
  EXPECT_EQ(canvas.pixel(15, 22), qRgb(192, 192, 192));
  EXPECT_EQ(canvas.pixel(20, 22), kWhite);
  EXPECT_EQ(canvas.pixel(15, 25), kWhite);
}

TEST(Canvas, FillRectPaintsLeftToRightMinusOne) {
  Canvas canvas(40, 40, Qt::white);
  canvas.setBrushColor(Qt::black);
  canvas.fillRect(10, 20, 20, 25);
  EXPECT_EQ(painted(canvas), block(10, 20, 19, 24));
}

TEST(Canvas, NotXorOnWhiteGivesThePenColour) {
  Canvas canvas(10, 10, Qt::white);
  canvas.setPenColor(Qt::red);
  canvas.setPenMode(PenMode::NotXor);
  canvas.moveTo(1, 1);
  canvas.lineTo(5, 1);
  EXPECT_EQ(canvas.pixel(1, 1), qRgb(255, 0, 0));
}

TEST(Canvas, NotXorDrawnTwiceRestoresEveryPixel) {
  Canvas canvas(80, 60, Qt::white);
  QImage noise(80, 60, QImage::Format_RGB32);
  QRandomGenerator generator(7);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) noise.setPixel(x, y, generator.generate() | 0xff000000u);
  canvas.draw(0, 0, noise);
  const QImage before = canvas.image().copy();

  canvas.setPenMode(PenMode::NotXor);
  canvas.setPenColor(QColor(0, 128, 0));
  canvas.setBrushStyle(BrushStyle::Hollow);
  for (int pass = 0; pass < 2; ++pass) {
    for (int width = 0; width <= 3; ++width) {
      canvas.setPenWidth(width);
      canvas.moveTo(3, 5 + 10 * width);
      canvas.lineTo(70, 5 + 10 * width);
      canvas.lineTo(70, 55);
      canvas.rectangle(20 + width, 10, 50, 40 + width);
    }
    if (pass == 0) {
      EXPECT_NE(canvas.image(), before);
    }
  }
  EXPECT_EQ(canvas.image(), before);
}

TEST(Canvas, ChineseTextLeavesGlyphPixelsAndAHollowBackground) {
  Canvas canvas(120, 40, Qt::white);
  canvas.setFontName(QStringLiteral("华文行楷"));
  canvas.setFontSize(11);
  canvas.setFontColor(Qt::blue);
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.textOut(4, 4, QByteArray("\xb1\xf8\xb9\xa4\xb3\xa7"));  // 兵工厂 in CP936
  int blueish = 0;
  for (const auto& [x, y] : painted(canvas)) {
    EXPECT_GE(x, 4);
    EXPECT_GE(y, 4);
    if (qBlue(canvas.pixel(x, y)) > qRed(canvas.pixel(x, y)) + 60) ++blueish;
  }
  // Three Han glyphs at 15 pixels leave plenty of ink; a box or nothing would not.
  EXPECT_GT(blueish, 40);
  EXPECT_EQ(canvas.pixel(2, 2), kWhite);
}

TEST(Canvas, TextOnASolidBrushFillsItsBox) {
  Canvas canvas(120, 40, Qt::white);
  canvas.setBrushColor(QColor(192, 192, 192));
  canvas.textOut(4, 4, QByteArray("ab"));
  EXPECT_EQ(canvas.pixel(4, 4), qRgb(192, 192, 192));
  EXPECT_EQ(canvas.pixel(3, 4), kWhite);
}

TEST(Canvas, PictureIsDrawnAtNaturalSizeAndReportsTheChange) {
  Canvas canvas(100, 60, Qt::white);
  QRect changed;
  canvas.setChangeListener([&](const QRect& rect) { changed = rect; });
  QImage picture(72, 35, QImage::Format_RGB32);
  picture.fill(Qt::black);
  canvas.draw(5, 2, picture);
  EXPECT_EQ(painted(canvas), block(5, 2, 76, 36));
  EXPECT_EQ(changed, QRect(5, 2, 72, 35));
}

}  // namespace
}  // namespace cizhen
