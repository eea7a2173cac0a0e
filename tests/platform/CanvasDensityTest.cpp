// The canvas on screens of higher density: every line, rectangle, fill and not-xor mark covers
// exactly the device pixels of the logical pixels it covers at ratio 1, so the board's pixel
// rules hold at any ratio; pictures made for the ratio are copied one to one and plain ones
// are enlarged block by block; text keeps its logical box but is rendered at the device's
// resolution.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/Canvas.h"
#include "platform/DeviceScale.h"

namespace cizhen {
namespace {

const QRgb kWhite = 0xffffffff;

QImage noise(int width, int height, quint32 seed, double devicePixelRatio = 1.0) {
  QImage picture(width, height, QImage::Format_RGB32);
  QRandomGenerator generator(seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, generator.generate() | 0xff000000u);
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

// The picture of a ratio-1 canvas spread over the device pixels of `scale`: each logical pixel
// becomes its block.
QImage spread(const QImage& logical, const DeviceScale& scale) {
  QImage device(scale.toDevice(logical.width()), scale.toDevice(logical.height()), QImage::Format_RGB32);
  for (int y = 0; y < device.height(); ++y)
    for (int x = 0; x < device.width(); ++x) device.setPixel(x, y, logical.pixel(scale.toLogical(x), scale.toLogical(y)));
  return device;
}

// The device pixels where two pictures of one size differ.
int differing(const QImage& a, const QImage& b, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

TEST(DeviceScale, EveryDevicePixelBelongsToTheLogicalPixelThatCoversIt) {
  for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    const DeviceScale scale(ratio);
    for (int logical = -3; logical < 60; ++logical) {
      EXPECT_LT(scale.toDevice(logical), scale.toDevice(logical + 1)) << ratio << " covers at least one device pixel";
      for (int device = scale.toDevice(logical); device < scale.toDevice(logical + 1); ++device) {
        EXPECT_EQ(scale.toLogical(device), logical) << ratio << " device " << device;
        EXPECT_EQ(static_cast<int>(std::floor(scale.centreOf(device))), logical) << ratio << " device " << device;
      }
    }
  }
  EXPECT_EQ(DeviceScale(0.5).ratio(), 1.0);  // a screen below 1 gets the plain picture, scaled by Qt
  EXPECT_TRUE(DeviceScale(2.0000000001).isWhole());
}

struct DrawingCase {
  const char* name;
  std::function<void(Canvas&)> draw;
};
void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.name; }

// Every drawing starts on noise, so not-xor marks and fills show against every colour.
const QImage kNoise = noise(60, 50, 11);

std::vector<DrawingCase> drawingCases() {
  const auto lines = [](int width, PenMode mode) {
    return [width, mode](Canvas& c) {
      c.setPenColor(QColor(0, 128, 0));
      c.setPenWidth(width);
      c.setPenMode(mode);
      c.moveTo(3, 5);
      c.lineTo(50, 5);   // right
      c.lineTo(50, 40);  // down
      c.lineTo(8, 40);   // left
      c.lineTo(8, 10);   // up
      c.lineTo(45, 33);  // a diagonal, stamped square by square when wide
      c.lineTo(45, 33);  // empty
    };
  };
  return {
      {"thin_lines", lines(1, PenMode::Copy)},
      {"wide_lines", lines(2, PenMode::Copy)},
      {"wider_lines", lines(3, PenMode::Copy)},
      {"not_xor_lines", lines(1, PenMode::NotXor)},
      {"wide_not_xor_lines", lines(3, PenMode::NotXor)},
      {"hollow_rectangles",
       [](Canvas& c) {
         c.setBrushStyle(BrushStyle::Hollow);
         c.rectangle(10, 20, 20, 25);
         c.rectangle(30, 30, 31, 31);  // one pixel
         c.rectangle(30, 10, 31, 18);  // one column
       }},
      {"solid_rectangle",
       [](Canvas& c) {
         c.setPenColor(Qt::red);
         c.setBrushColor(QColor(192, 192, 192));
         c.rectangle(5, 6, 41, 29);
       }},
      {"fill", [](Canvas& c) { c.setBrushColor(Qt::blue), c.fillRect(-5, 7, 33, 70); }},
      {"plain_picture", [](Canvas& c) { c.draw(17, 9, noise(23, 14, 5)); }},
      {"clipped",
       [](Canvas& c) {
         const Canvas::Clip inside(c, QRect(QPoint(12, 8), QPoint(40, 30)));
         c.setPenWidth(3);
         c.moveTo(0, 12);
         c.lineTo(59, 12);
         c.lineTo(10, 49);
         c.setBrushColor(Qt::yellow);
         c.fillRect(30, 0, 60, 50);
         c.draw(0, 20, noise(30, 30, 8));
       }},
  };
}

class SpreadTest : public ::testing::TestWithParam<std::tuple<DrawingCase, double>> {};

// The same drawing at ratio 1 and at a higher ratio: the denser picture is the plain one with
// every logical pixel spread over its device block, to the last device pixel.
TEST_P(SpreadTest, CoversTheDevicePixelsOfTheSameLogicalPixels) {
  const auto& [drawing, ratio] = GetParam();
  Canvas plain(60, 50, Qt::white);
  Canvas dense(60, 50, Qt::white, ratio);
  for (Canvas* canvas : {&plain, &dense}) {
    canvas->draw(0, 0, kNoise);
    drawing.draw(*canvas);
  }
  const QImage expected = spread(plain.image(), DeviceScale(ratio));
  ASSERT_EQ(dense.image().size(), expected.size());
  EXPECT_EQ(differing(dense.image(), expected, expected.rect()), 0);
  EXPECT_EQ(dense.size(), plain.size());
  EXPECT_EQ(dense.image().devicePixelRatio(), ratio);
}

INSTANTIATE_TEST_SUITE_P(Canvas, SpreadTest,
                         ::testing::Combine(::testing::ValuesIn(drawingCases()), ::testing::Values(2.0, 3.0, 1.5, 1.25)),
                         [](const auto& info) {
                           const double ratio = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_at_" + std::to_string(static_cast<int>(ratio * 100));
                         });

// NotXor lines and rectangles of every pen width, drawn twice over noise in every device pixel,
// leave the picture as it was: at the plain ratio and at twice it.
class NotXorTest : public ::testing::TestWithParam<double> {};

TEST_P(NotXorTest, DrawnTwiceRestoresEveryDevicePixel) {
  const double ratio = GetParam();
  Canvas canvas(80, 60, Qt::white, ratio);
  canvas.draw(0, 0, noise(static_cast<int>(80 * ratio), static_cast<int>(60 * ratio), 3, ratio));
  const QImage before = canvas.image().copy();
  canvas.setPenMode(PenMode::NotXor);
  canvas.setPenColor(QColor(0, 128, 0));
  canvas.setBrushStyle(BrushStyle::Hollow);
  for (int pass = 0; pass < 2; ++pass) {
    for (int width = 0; width <= 3; ++width) {
      canvas.setPenWidth(width);
      canvas.moveTo(3, 5 + 10 * width);
      canvas.lineTo(70, 5 + 10 * width);
      canvas.lineTo(40, 55);
      canvas.rectangle(20 + width, 10, 50, 40 + width);
    }
    if (pass == 0) {
      EXPECT_NE(canvas.image(), before);
    }
  }
  EXPECT_EQ(canvas.image(), before);
}

INSTANTIATE_TEST_SUITE_P(Canvas, NotXorTest, ::testing::Values(1.0, 2.0), [](const ::testing::TestParamInfo<double>& info) {
  return "at_" + std::to_string(static_cast<int>(info.param * 100));
});

TEST(CanvasDensity, APictureOfTheCanvasRatioIsCopiedPixelForPixel) {
  Canvas canvas(60, 50, Qt::white, 2.0);
  const QImage picture = noise(46, 28, 9, 2.0);  // 23 × 14 logical pixels
  QRect reported;
  canvas.setChangeListener([&](const QRect& rect) { reported |= rect; });
  canvas.draw(17, 9, picture);
  EXPECT_EQ(canvas.image().copy(34, 18, 46, 28).convertToFormat(QImage::Format_RGB32), picture.copy());
  EXPECT_EQ(reported, QRect(17, 9, 23, 14)) << "the window is told in logical pixels";
  EXPECT_EQ(canvas.image().pixel(33, 18), kWhite);
  EXPECT_EQ(canvas.image().pixel(80, 46), kWhite);
}

TEST(CanvasDensity, APictureOfTwiceTheRatioIsReducedToWholeLogicalPixels) {
  // A picture for ratio 2 on a plain canvas: each logical pixel takes one of its pixels.
  Canvas canvas(60, 50, Qt::white);
  const QImage picture = noise(46, 28, 9, 2.0);
  canvas.draw(17, 9, picture);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 23; ++x) ASSERT_EQ(canvas.pixel(17 + x, 9 + y), picture.pixel(2 * x + 1, 2 * y + 1)) << x << "," << y;
  EXPECT_EQ(canvas.pixel(40, 9), kWhite);
  EXPECT_EQ(canvas.pixel(17, 23), kWhite);
}

// The device pixels that a text inks, and those where it differs from the ratio-1 text
// enlarged block by block.
struct TextComparison {
  int inked = 0, differing = 0;
};

TextComparison compareWithEnlargedPlainText(const QString& fontName, int points, const QByteArray& text, int within) {
  Canvas plain(120, 40, Qt::white), dense(120, 40, Qt::white, 2.0);
  for (Canvas* canvas : {&plain, &dense}) {
    canvas->setFontName(fontName);
    canvas->setFontSize(points);
    canvas->setFontColor(Qt::blue);
    canvas->setBrushStyle(BrushStyle::Hollow);
    if (within > 0)
      canvas->textOutWithin(4, 4, text, within);
    else
      canvas->textOut(4, 4, text);
  }
  const QImage enlarged = spread(plain.image(), DeviceScale(2.0));
  TextComparison result;
  for (int y = 0; y < enlarged.height(); ++y)
    for (int x = 0; x < enlarged.width(); ++x) {
      const bool inked = dense.image().pixel(x, y) != kWhite || enlarged.pixel(x, y) != kWhite;
      result.inked += inked;
      result.differing += inked && dense.image().pixel(x, y) != enlarged.pixel(x, y);
    }
  return result;
}

struct TextCase {
  const char* name;
  const char* font;
  int points;
  QByteArray text;
  int within;  // 0: as wide as it is
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class DenseTextTest : public ::testing::TestWithParam<TextCase> {};

// Rendered at the device's resolution, a word's strokes are finer than blocks of 2 × 2: most of
// the pixels it inks differ from the plain rendering enlarged.
TEST_P(DenseTextTest, StrokesAreDrawnAtDeviceResolution) {
  const TextCase& c = GetParam();
  const TextComparison result = compareWithEnlargedPlainText(QString::fromUtf8(c.font), c.points, c.text, c.within);
  EXPECT_GT(result.inked, 100);
  EXPECT_GT(2 * result.differing, result.inked) << result.differing << " of " << result.inked << " inked pixels differ";
}

INSTANTIATE_TEST_SUITE_P(CanvasDensity, DenseTextTest,
                         ::testing::Values(TextCase{"kai_word", "华文行楷", 11, "because", 0},
                                           TextCase{"song_squeezed", "宋体", 9, "internatio", 45},
                                           TextCase{"chinese", "华文中宋", 11, "\xb1\xf8\xb9\xa4\xb3\xa7", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text's box is measured in logical pixels, so its background and everything laid out
// around it land where they do at ratio 1.
TEST(CanvasDensity, TextKeepsItsLogicalBox) {
  Canvas plain(120, 40, Qt::white), dense(120, 40, Qt::white, 2.0);
  QRect plainBox, denseBox;
  plain.setChangeListener([&](const QRect& rect) { plainBox |= rect; });
  dense.setChangeListener([&](const QRect& rect) { denseBox |= rect; });
  for (Canvas* canvas : {&plain, &dense}) {
    canvas->setBrushColor(QColor(192, 192, 192));
    canvas->setFontColor(QColor(192, 192, 192));  // the letters vanish into their box
    canvas->textOutWithin(4, 4, "responsibilities", 45);
  }
  EXPECT_EQ(denseBox, plainBox);
  EXPECT_EQ(plainBox.width(), 45);
  // Silver inside the box's device pixels (give or take the rounding of smoothed letters over
  // their own colour), white everywhere else.
  const QRect deviceBox = DeviceScale(2.0).toDevice(plainBox);
  for (int y = 0; y < dense.image().height(); ++y)
    for (int x = 0; x < dense.image().width(); ++x) {
      const QRgb pixel = dense.image().pixel(x, y);
      if (deviceBox.contains(x, y))
        ASSERT_LE(std::abs(qRed(pixel) - 192) + std::abs(qGreen(pixel) - 192) + std::abs(qBlue(pixel) - 192), 6) << x << "," << y;
      else
        ASSERT_EQ(pixel, kWhite) << x << "," << y;
    }
}

TEST(CanvasDensity, ANewRatioMakesThePictureAgainAndKeepsTheDrawingState) {
  Canvas canvas(60, 50, Qt::white);
  canvas.setPenColor(Qt::red);
  canvas.setPenWidth(3);
  canvas.moveTo(7, 8);
  canvas.fillRect(0, 0, 10, 10);
  QRect reported;
  canvas.setChangeListener([&](const QRect& rect) { reported |= rect; });

  canvas.setDevicePixelRatio(2.0, Qt::green);
  EXPECT_EQ(canvas.image().size(), QSize(120, 100));
  EXPECT_EQ(canvas.size(), QSize(60, 50));
  EXPECT_EQ(canvas.pixel(0, 0), qRgb(0, 255, 0)) << "filled anew";
  EXPECT_EQ(canvas.pen().width, 3);
  EXPECT_EQ(canvas.penPosition(), QPoint(7, 8));

  canvas.lineTo(20, 8);
  EXPECT_EQ(reported, QRect(QPoint(4, 5), QPoint(23, 11))) << "the listener stays, told in logical pixels";
  EXPECT_EQ(canvas.image().pixel(14, 14), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.image().pixel(39, 19), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.image().pixel(40, 19), qRgb(0, 255, 0));
}

}  // namespace
}  // namespace cizhen
