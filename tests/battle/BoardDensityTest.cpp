// The board on a screen of twice the density: its words are drawn at the screen's own
// resolution, its double-size pictures are copied one to one, and everything else (frame,
// grid, strip, bars, sites) covers exactly the device pixels of the logical pixels it covers
// at ratio 1: the board is laid out as it always was, only finer.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>
#include <vector>

#include "battle/BoardPainter.h"
#include "battle/Media.h"
#include "platform/DeviceScale.h"
#include "platform/Fonts.h"
#include "support/BattleHarness.h"

namespace cizhen {
namespace {

using testing::BattleHarness;

const QRgb kWhite = qRgb(255, 255, 255);
const DeviceScale kDouble(2.0);

// What a ratio-1 picture looks like on the denser screen when each logical pixel is simply
// enlarged to a block of 2 × 2.
QImage enlarged(const QImage& plain) {
  QImage device(2 * plain.width(), 2 * plain.height(), QImage::Format_RGB32);
  for (int y = 0; y < device.height(); ++y)
    for (int x = 0; x < device.width(); ++x) device.setPixel(x, y, plain.pixel(x / 2, y / 2));
  return device;
}

struct WordCase {
  const char* word;
  int fontChoice;
};
void PrintTo(const WordCase& c, std::ostream* out) { *out << c.word << " in font " << c.fontChoice; }

class DenseWordTest : public ::testing::TestWithParam<WordCase> {};

// Most of the pixels that a unit's word inks differ from the ratio-1 word enlarged: its
// strokes are drawn at the device's resolution, not as blocks.
TEST_P(DenseWordTest, AUnitsWordIsDrawnAtDeviceResolution) {
  BattleHarness plain(1.0), dense(2.0);
  for (BattleHarness* h : {&plain, &dense}) {
    h->setWord(0, GetParam().word);
    h->placeUnit(Side::Blue, 1, 0, 0);
    h->canvas.setFontName(boardFontName(GetParam().fontChoice));
    h->canvas.clear(Qt::white);
    drawUnitLabel(h->battle, Side::Blue, cellX(0), cellY(0), 1, LabelStyle::Normal);
  }
  const QImage blocks = enlarged(plain.canvas.image());
  const QRect words = kDouble.toDevice(QRect(cellX(0), cellY(0), kCellWidth, 27));  // above the bars
  int inked = 0, differing = 0;
  for (int y = words.top(); y <= words.bottom(); ++y)
    for (int x = words.left(); x <= words.right(); ++x) {
      const QRgb device = dense.canvas.image().pixel(x, y), block = blocks.pixel(x, y);
      if (device == kWhite && block == kWhite) continue;
      ++inked;
      differing += device != block;
    }
  EXPECT_GT(inked, 200);
  EXPECT_GT(2 * differing, inked) << differing << " of " << inked << " inked pixels differ from the enlarged word";
}

INSTANTIATE_TEST_SUITE_P(BoardDensity, DenseWordTest,
                         ::testing::Values(WordCase{"go", 1}, WordCase{"beautiful", 2}, WordCase{"internationalization", 3},
                                           WordCase{"responsible", 4}),
                         [](const auto& info) { return std::string(info.param.word) + "_" + std::to_string(info.param.fontChoice); });

bool inAny(const std::vector<QRect>& boxes, QPoint logical) {
  for (const QRect& box : boxes)
    if (box.contains(logical)) return true;
  return false;
}

void fillTheBoard(BattleHarness& h) {
  h.setWord(0, "go");
  h.setWord(1, "beautiful");
  h.setWord(2, "internationalization");
  h.placeUnit(Side::Blue, 1, 1, 9, 1, 0, 40.0f, 2);
  h.placeUnit(Side::Blue, 2, 5, 12, 3, 1);
  h.placeUnit(Side::Red, 3, 7, 3, 2, 2, 75.0f, 1);
}

// With the plain pictures on both, the board at ratio 2 is the ratio-1 board enlarged, pixel
// for pixel, everywhere outside its texts: the first paint and a later one with units. A
// text's box is taken as wide as the text at its natural width, which a squeezed one never
// passes.
TEST(BoardDensity, OutsideItsTextsTheBoardIsThePlainBoardEnlarged) {
  BattleHarness plain(1.0), dense(2.0);
  loadPictures(dense.pictures, 1.0);
  std::vector<QRect> boxes;
  dense.canvas.setTextListener([&](int x, int y, int points, const QByteArray& text) {
    const QFontMetrics metrics(gameFont(dense.canvas.font().name, points));
    boxes.push_back(QRect(x, y, metrics.horizontalAdvance(fromCp936(text)) + 1, metrics.height()));
  });
  for (int paint = 0; paint < 2; ++paint) {
    for (BattleHarness* h : {&plain, &dense}) {
      if (paint == 1) fillTheBoard(*h);
      h->canvas.clear(testing::kBackground);
      h->paint(1);
    }
    ASSERT_FALSE(boxes.empty());
    const QImage blocks = enlarged(plain.canvas.image());
    int differing = 0, compared = 0;
    for (int y = 0; y < blocks.height(); ++y)
      for (int x = 0; x < blocks.width(); ++x) {
        if (inAny(boxes, {kDouble.toLogical(x), kDouble.toLogical(y)})) continue;
        ++compared;
        differing += dense.canvas.image().pixel(x, y) != blocks.pixel(x, y);
      }
    EXPECT_GT(compared, 1500000) << "paint " << paint;
    EXPECT_EQ(differing, 0) << "paint " << paint;
    boxes.clear();
  }
}

// The double-size pictures, loaded for a screen of twice the density, reach the screen as
// they were drawn: a site's cell is its picture, device pixel for device pixel.
TEST(BoardDensity, DoubleSizePicturesAreCopiedOneToOne) {
  BattleHarness dense(2.0);
  dense.state.opponent = Opponent::NetworkSecondMover;  // only the seven fixed sites
  dense.paint(1);
  int sites = 0;
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row) {
      const QImage* picture = sitePicture(dense.pictures, dense.state.siteGrid[row][column]);
      if (!picture || isArsenal(column, row)) continue;
      ++sites;
      ASSERT_EQ(picture->size(), QSize(2 * kCellWidth, 2 * kCellHeight));
      ASSERT_EQ(picture->devicePixelRatio(), 2.0);
      const QRect cell = kDouble.toDevice(QRect(cellX(column), cellY(row), kCellWidth, kCellHeight));
      EXPECT_EQ(dense.canvas.image().copy(cell).convertToFormat(QImage::Format_RGB32), *picture) << column << "," << row;
    }
  EXPECT_GT(sites, 3);
}

}  // namespace
}  // namespace cizhen
