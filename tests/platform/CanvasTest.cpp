// The canvas's pixel rules, which the board layout depends on: lines stop before their end
// point, rectangles leave their right and bottom edges, not-xor drawn twice undoes itself,
// nothing changes outside a clip, and text given a width never passes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "platform/Canvas.h"

namespace cizhen {
namespace {

// QRgb packs alpha, red, green and blue, so both constants carry a full alpha of 0xff. Comparisons
// with them, as with qRgb(), match opaque pixels only.
const QRgb kWhite = 0xffffffff;
const QRgb kBlack = 0xff000000;

// The set of painted (non-white) pixels, as "x,y" pairs.
std::set<std::pair<int, int>> painted(const Canvas& canvas) {
  // Paint is recognised solely by being different from white, so a test must start from a white
  // canvas and draw in another colour; white ink would be missed.
  std::set<std::pair<int, int>> result;
  // The bounds come from the image while the reads go through canvas.pixel(). The two agree
  // because the canvases in these tests are made at the default ratio of 1; at ratio 2 a canvas of
  // 60 by 50 has an image of 120 by 100.
  for (int y = 0; y < canvas.image().height(); ++y)
    for (int x = 0; x < canvas.image().width(); ++x)
      if (canvas.pixel(x, y) != kWhite) result.insert({x, y});
  return result;
}

// The bounds here are inclusive, unlike those of the canvas calls: rectangle(10, 20, 20, 25)
// corresponds to block(10, 20, 19, 24). A right below left, or a bottom above top, gives the empty
// set.
std::set<std::pair<int, int>> block(int left, int top, int right, int bottom) {  // right, bottom inclusive
  std::set<std::pair<int, int>> result;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) result.insert({x, y});
  return result;
}

// One line from `from` to `to` with a pen of the given width, and the complete set of pixels it
// may paint: a pixel too many fails the test just as a missing one does.
struct LineCase {
  const char* name;
  int width;
  QPoint from, to;
  std::set<std::pair<int, int>> expected;
};
// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// type. Failures then show the case's name instead of the struct's raw bytes.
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
  // The pen rests on the end point although that pixel was left unpainted. The next lineTo()
  // therefore starts by painting it, and joined thin lines neither leave a gap nor paint the
  // corner twice, which in not-xor mode would erase it.
  EXPECT_EQ(canvas.penPosition(), c.to);
}

// A straight line of width w begins w / 2, rounded down, above or left of its coordinate: at row
// 20, width 2 covers rows 19 and 20, and width 3 covers rows 19 to 21. The width adds nothing
// along the line's direction, and the start is painted whichever way the line runs: from 15 to 10
// gives columns 11 to 15. A line of no length paints nothing, even with a wide pen.
INSTANTIATE_TEST_SUITE_P(Canvas, LineTest,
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
  // Taking the inside away from the full box leaves a border one pixel thick: 10 × 5 = 50 pixels
  // less 8 × 3 = 24 gives 26. The loop walks a separate set, so erasing from the outline does not
  // disturb its iterator.
  for (const auto& inside : block(11, 21, 18, 23)) outline.erase(inside);
  EXPECT_EQ(painted(canvas), outline);
}

TEST(Canvas, SettingABrushColourMakesTheBrushSolid) {
  Canvas canvas(40, 40, Qt::white);
  canvas.setPenColor(Qt::black);
  // The brush is made hollow first so that the colour set next has something to undo; were it
  // still hollow, the middle pixel at (15, 22) would stay white.
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.setBrushColor(QColor(192, 192, 192));
  canvas.rectangle(10, 20, 20, 25);
  EXPECT_EQ(canvas.pixel(10, 20), kBlack);
  EXPECT_EQ(canvas.pixel(19, 24), kBlack);
  EXPECT_EQ(canvas.pixel(15, 22), qRgb(192, 192, 192));
  // Column 20 and row 25 are the very coordinates passed as right and bottom, the first ones past
  // the painted box.
  EXPECT_EQ(canvas.pixel(20, 22), kWhite);
  EXPECT_EQ(canvas.pixel(15, 25), kWhite);
}

TEST(Canvas, FillRectPaintsLeftToRightMinusOne) {
  Canvas canvas(40, 40, Qt::white);
  canvas.setBrushColor(Qt::black);
  // The fill uses the brush alone and draws no border with the pen, so the whole of columns 10 to
  // 19 and rows 20 to 24 has the brush's colour.
  canvas.fillRect(10, 20, 20, 25);
  EXPECT_EQ(painted(canvas), block(10, 20, 19, 24));
}

TEST(Canvas, NotXorOnWhiteGivesThePenColour) {
  Canvas canvas(10, 10, Qt::white);
  canvas.setPenColor(Qt::red);
  // Not-xor stores the inverse of (pixel xor pen). On white, the xor gives the pen's inverse and
  // the second inversion gives the pen back: ffffff xor ff0000 is 00ffff, inverted ff0000.
  canvas.setPenMode(PenMode::NotXor);
  canvas.moveTo(1, 1);
  canvas.lineTo(5, 1);
  EXPECT_EQ(canvas.pixel(1, 1), qRgb(255, 0, 0));
}

TEST(Canvas, ChineseTextLeavesGlyphPixelsAndAHollowBackground) {
  Canvas canvas(120, 40, Qt::white);
  canvas.setFontName(QStringLiteral("华文行楷"));
  canvas.setFontSize(11);
  canvas.setFontColor(Qt::blue);
  // With a hollow brush the text's box is not filled, so everything painted() finds is glyph ink
  // and can be held to the text's origin.
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.textOut(4, 4, QByteArray("\xb1\xf8\xb9\xa4\xb3\xa7"));  // 兵工厂 in CP936
  int blueish = 0;
  for (const auto& [x, y] : painted(canvas)) {
    EXPECT_GE(x, 4);
    EXPECT_GE(y, 4);
    // Smoothed edges mix blue with white, which raises red towards blue. A half covered pixel has
    // red near 128 against blue 255 and counts; one covered by a tenth has red near 230 and does
    // not.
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
  // The box starts exactly at the point given to textOut(): its corner has the brush's colour, and
  // the column before it is untouched.
  EXPECT_EQ(canvas.pixel(4, 4), qRgb(192, 192, 192));
  EXPECT_EQ(canvas.pixel(3, 4), kWhite);
}

struct ClipCase {
  const char* name;
  // Called twice on different canvases, with and without a clip, so it must set whatever pen,
  // brush or font it needs itself and keep no state between calls.
  std::function<void(Canvas&)> draw;
};
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class ClipTest : public ::testing::TestWithParam<ClipCase> {};

// Each kind of drawing, run across a clip: it changes pixels inside the clip and none outside;
// once the clip's scope ends the same drawing reaches outside again.
TEST_P(ClipTest, DrawingChangesNothingOutsideTheClip) {
  // QRect built from two points includes both corners: columns 10 to 29 and rows 10 to 24, the
  // same pixels as block(10, 10, 29, 24).
  const QRect clip(QPoint(10, 10), QPoint(29, 24));
  Canvas canvas(40, 40, Qt::white);
  QRect reported;
  // A drawing may report its changes in several pieces, so they are united; uniting with the
  // initial null rectangle yields the other one.
  canvas.setChangeListener([&](const QRect& rect) { reported |= rect; });
  {
    // The clip lasts as long as this object. It needs a name, since an unnamed temporary would be
    // gone before the drawing ran.
    const Canvas::Clip inside(canvas, clip);
    GetParam().draw(canvas);
  }
  const auto changed = painted(canvas);
  EXPECT_FALSE(changed.empty());
  for (const auto& [x, y] : changed) EXPECT_TRUE(clip.contains(x, y)) << x << "," << y;
  // QRect::contains() is false for a null rectangle, so this also fails if the listener was never
  // told anything.
  EXPECT_TRUE(clip.contains(reported)) << "the window is told only of what changed";

  Canvas unclipped(40, 40, Qt::white);
  GetParam().draw(unclipped);
  EXPECT_FALSE(
      std::includes(block(10, 10, 29, 24).begin(), block(10, 10, 29, 24).end(), painted(unclipped).begin(), painted(unclipped).end()))
      << "the drawing reaches outside the clip when none is set";
  // A clip may cut a drawing but not alter what remains: inside it, each changed pixel has the
  // colour that the unclipped run gives it.
  for (const auto& [x, y] : changed) EXPECT_EQ(canvas.pixel(x, y), unclipped.pixel(x, y)) << x << "," << y;
}

// Drawn at (5, 5), the 30 by 30 picture covers columns and rows 5 to 34 and so passes the clip on
// all four sides. Qt::black is opaque, so the format with alpha shows the same black as the one
// without.
QImage blackPicture(QImage::Format format) {
  QImage picture(30, 30, format);
  picture.fill(Qt::black);
  return picture;
}

// The diagonal has no moveTo() and starts where a new canvas has its pen, which is the same in
// both runs because each has its own new canvas.
INSTANTIATE_TEST_SUITE_P(Canvas, ClipTest,
                         ::testing::Values(ClipCase{"line",
                                                    [](Canvas& c) {
                                                      c.setPenWidth(3);
                                                      c.moveTo(0, 12);
                                                      c.lineTo(39, 12);
                                                    }},
                                           ClipCase{"diagonal", [](Canvas& c) { c.lineTo(39, 39); }},
                                           ClipCase{"rectangle", [](Canvas& c) { c.setBrushColor(Qt::gray), c.rectangle(5, 5, 35, 35); }},
                                           ClipCase{"fill", [](Canvas& c) { c.setBrushColor(Qt::gray), c.fillRect(0, 0, 40, 40); }},
                                           ClipCase{"text_on_a_solid_brush",
                                                    [](Canvas& c) {
                                                      c.setBrushColor(Qt::gray);
                                                      c.setFontSize(20);
                                                      c.textOut(2, 2, "Wg");
                                                    }},
                                           ClipCase{"picture", [](Canvas& c) { c.draw(5, 5, blackPicture(QImage::Format_RGB32)); }},
                                           ClipCase{"picture_with_alpha",
                                                    [](Canvas& c) { c.draw(5, 5, blackPicture(QImage::Format_ARGB32)); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where ClipCase only asks that nothing leaks out, this also catches a row that ends too early, by
// naming the exact pixels.
struct ClipEdgeCase {
  const char* name;
  QRect clip;
  std::function<void(Canvas&)> draw;
  std::set<std::pair<int, int>> expected;  // exactly these pixels, right up to the clip's edges
};
void PrintTo(const ClipEdgeCase& c, std::ostream* out) { *out << c.name; }

class ClipEdgeTest : public ::testing::TestWithParam<ClipEdgeCase> {};

// Fills and straight lines paint whole rows at once: each row stops at the clip's first and
// last column, neither short of them nor past them, and a clip reaching off the picture stops
// at the picture's edge.
TEST_P(ClipEdgeTest, RowsEndExactlyAtTheClipsEdges) {
  Canvas canvas(40, 40, Qt::white);
  // Lines take the pen's colour and fills the brush's, so both are set to black and one body
  // serves either kind of case.
  canvas.setPenColor(Qt::black);
  canvas.setBrushColor(Qt::black);
  {
    const Canvas::Clip inside(canvas, GetParam().clip);
    GetParam().draw(canvas);
  }
  EXPECT_EQ(painted(canvas), GetParam().expected);
}

// Expected sets are the drawing's own pixels cut by the clip and the picture. fillRect(5, 5, 29,
// 24) ends at column 28 and row 23, one short of the clip. The clip QRect(-5, -5, 20, 60) spans
// columns -5 to 14 and rows -5 to 54, of which the 40 by 40 picture keeps 0 to 14 and 0 to 39. A
// null QRect as clip lets nothing through; it does not mean "no clip".
INSTANTIATE_TEST_SUITE_P(Canvas, ClipEdgeTest,
                         ::testing::Values(ClipEdgeCase{"fill_across_every_edge", QRect(QPoint(10, 10), QPoint(29, 24)),
                                                        [](Canvas& c) { c.fillRect(0, 0, 40, 40); }, block(10, 10, 29, 24)},
                                           ClipEdgeCase{"fill_ending_one_short_of_the_edge", QRect(QPoint(10, 10), QPoint(29, 24)),
                                                        [](Canvas& c) { c.fillRect(5, 5, 29, 24); }, block(10, 10, 28, 23)},
                                           ClipEdgeCase{"fill_with_a_clip_off_the_picture", QRect(-5, -5, 20, 60),
                                                        [](Canvas& c) { c.fillRect(-10, -10, 50, 50); }, block(0, 0, 14, 39)},
                                           ClipEdgeCase{"wide_line_leftwards", QRect(QPoint(10, 10), QPoint(29, 24)),
                                                        [](Canvas& c) {
                                                          // Width 4 at row 11 covers rows 9 to 12, and the
                                                          // clip takes away row 9.
                                                          c.setPenWidth(4);
                                                          c.moveTo(39, 11);
                                                          c.lineTo(0, 11);
                                                        },
                                                        block(10, 10, 29, 12)},
                                           ClipEdgeCase{"wide_line_upwards", QRect(QPoint(10, 10), QPoint(29, 24)),
                                                        [](Canvas& c) {
                                                          // Width 3 at column 29 covers columns 28 to 30, and
                                                          // the clip takes away column 30.
                                                          c.setPenWidth(3);
                                                          c.moveTo(29, 39);
                                                          c.lineTo(29, 0);
                                                        },
                                                        block(28, 10, 29, 24)},
                                           ClipEdgeCase{"thin_line_down_the_last_column", QRect(QPoint(10, 10), QPoint(29, 24)),
                                                        [](Canvas& c) {
                                                          // The line stops before its end point at row 24, so
                                                          // that row stays white although it lies inside the
                                                          // clip.
                                                          c.moveTo(29, 0);
                                                          c.lineTo(29, 24);
                                                        },
                                                        block(29, 10, 29, 23)},
                                           ClipEdgeCase{"empty_clip", QRect(), [](Canvas& c) { c.fillRect(0, 0, 40, 40); }, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, ClipsNestAndEachScopePutsBackTheOneItFound) {
  Canvas canvas(40, 40, Qt::white);
  canvas.setBrushColor(Qt::black);
  {
    const Canvas::Clip outer(canvas, QRect(0, 0, 20, 40));
    {
      const Canvas::Clip inner(canvas, QRect(0, 0, 10, 10));
      // The same fill runs three times, from the innermost scope outwards. Each result contains
      // the one before, so a single canvas serves for all three checks without being cleared.
      canvas.fillRect(0, 0, 40, 40);
      EXPECT_EQ(painted(canvas), block(0, 0, 9, 9));
    }
    canvas.fillRect(0, 0, 40, 40);
    // Had the inner scope removed clipping altogether instead of restoring the outer clip, the
    // fill would reach column 39 here.
    EXPECT_EQ(painted(canvas), block(0, 0, 19, 39));
  }
  canvas.fillRect(0, 0, 40, 40);
  EXPECT_EQ(painted(canvas), block(0, 0, 39, 39));
}

// The columns and rows that text left ink in.
QRect inkOf(const Canvas& canvas) {
  // The null rectangle adds nothing to a union, so the first inked pixel sets the bounds. A canvas
  // without ink returns it unchanged, with width 0.
  QRect ink;
  for (const auto& [x, y] : painted(canvas)) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(Canvas, TextWithinAWidthIsSqueezedSidewaysOnlyWhenItIsWider) {
  const QByteArray wide("mmmmmmmmmmmmmmmm");
  Canvas natural(300, 40, Qt::white), within(300, 40, Qt::white);
  for (Canvas* canvas : {&natural, &within}) {
    canvas->setBrushStyle(BrushStyle::Hollow);
    canvas->setFontSize(8);
  }
  natural.textOut(10, 5, wide);
  within.textOutWithin(10, 5, wide, 69);
  const QRect full = inkOf(natural), squeezed = inkOf(within);
  // Checked first and fatally: if the text fitted into 69 pixels by itself, nothing would be
  // squeezed and the checks below would prove nothing.
  ASSERT_GT(full.width(), 69);
  EXPECT_GE(squeezed.left(), 10);
  // A box of 69 columns starting at 10 ends at column 78. The ink must also reach column 70, so
  // squeezing far more than needed fails as well.
  EXPECT_LE(squeezed.right(), 10 + 68);
  EXPECT_GE(squeezed.right(), 10 + 60) << "squeezed just enough, not shrunk";
  // The same height; smoothing of the squeezed outlines may shade one more row.
  EXPECT_LE(std::abs(squeezed.top() - full.top()), 1);
  EXPECT_LE(std::abs(squeezed.bottom() - full.bottom()), 1);

  // A text that fits is drawn exactly as it would be without the width.
  Canvas shortNatural(300, 40, Qt::white), shortWithin(300, 40, Qt::white);
  shortNatural.textOut(10, 5, "cat");
  shortWithin.textOutWithin(10, 5, "cat", 69);
  EXPECT_EQ(shortWithin.image(), shortNatural.image());
}

TEST(Canvas, PictureIsDrawnAtNaturalSizeAndReportsTheChange) {
  Canvas canvas(100, 60, Qt::white);
  QRect changed;
  // The listener overwrites rather than unites, so the last report alone has to cover the entire
  // picture.
  canvas.setChangeListener([&](const QRect& rect) { changed = rect; });
  QImage picture(72, 35, QImage::Format_RGB32);
  picture.fill(Qt::black);
  canvas.draw(5, 2, picture);
  // A width of 72 from column 5 ends at column 76, and a height of 35 from row 2 ends at row 36;
  // block() takes these last pixels, QRect the sizes.
  EXPECT_EQ(painted(canvas), block(5, 2, 76, 36));
  EXPECT_EQ(changed, QRect(5, 2, 72, 35));
}

}  // namespace
}  // namespace cizhen
