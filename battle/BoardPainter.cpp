#include "battle/BoardPainter.h"

#include <cmath>
#include <optional>

#include "battle/BoardColours.h"
#include "battle/BoardGeometry.h"
#include "battle/ImageCodes.h"
#include "battle/Media.h"
#include "battle/WordTable.h"
#include "platform/Canvas.h"
#include "platform/Cp936.h"

namespace cizhen {

namespace {

const QByteArray& arsenalLabel() {
  static const QByteArray label = cp936("兵工厂");
  return label;
}

const QByteArray& startText() {
  static const QByteArray text = cp936("孩子努力吧！你一定能在蓝天上自由翱翔！ 请按pass开始");
  return text;
}

void line(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.moveTo(x1, y1);
  canvas.lineTo(x2, y2);
}

void drawFrameAndGrid(Canvas& canvas, PaintKind kind) {
  constexpr int kLeft = 4, kRight = 797;
  canvas.setPenColor(colours::kGreen);
  canvas.setPenWidth(1);
  canvas.setBrushColor(colours::kBlue);
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.rectangle(4, 1, 797, 551);
  if (kind == PaintKind::FirstOfGame) line(canvas, 4, 2, 797, 2);
  // The first horizontal line lies one row above the board's top edge; the others on the
  // cells' top edges. The vertical lines run through the status strip.
  int y = 1, x = kLeft;
  for (int b = 1; b <= 16; ++b) {
    line(canvas, kLeft, y, kRight, y);
    if (b < 12) {
      line(canvas, x, 1, x, 551);
      x += kCellWidth;
    }
    y = kCellHeight * b + 2;
  }
}

// Inside the strip's outline: rows 529 to 548 and columns 6 to 793, clear of its border at
// y 549, of the frame at y 550 and of the grid lines at its ends. A text on the strip is kept
// here, whatever its font leaves below the baseline or its background box reaches.
const QRect kStripInside(QPoint(6, 529), QPoint(793, 548));

void drawStatusStrip(Canvas& canvas, PaintKind kind) {
  canvas.setBrushColor(colours::kSilver);
  canvas.rectangle(5, 528, kind == PaintKind::FirstOfGame ? 796 : 795, 550);
  canvas.setBrushStyle(BrushStyle::Hollow);
}

// An arsenal is marked with its side's grade-0 soldier and the label "兵工厂" over it. The
// label is drawn with a hollow brush whatever an earlier step left (a press leaves a solid
// silver one), and the brush is given back as it was.
void drawArsenal(Canvas& canvas, const BoardPictures& pictures, QPoint cell) {
  const int x = cellX(cell.x()), y = cellY(cell.y());
  canvas.draw(x, y, pictures.picture(cell == kBlueArsenal ? Picture::Blue0 : Picture::Red0));
  const Brush saved = canvas.brush();
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.textOut(x + 13, y + 10, arsenalLabel());
  canvas.setBrush(saved);
}

void drawArsenals(const BoardView& view) {
  view.canvas.setFontColor(colours::kBlue);
  drawArsenal(view.canvas, view.pictures, kBlueArsenal);
  drawArsenal(view.canvas, view.pictures, kRedArsenal);
}

// The map as it was laid, before any unit is shown: the site of every cell that has one.
void drawSites(const BoardView& view) {
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row)
      if (const QImage* picture = sitePicture(view.pictures, view.state.siteGrid[row][column]))
        view.canvas.draw(cellX(column), cellY(row), *picture);
}

// Later paints keep the mark of an arsenal that looks empty, at the first paint's size and
// colour, and leave the font as they found it.
void redrawArsenalMark(const BoardView& view, QPoint cell) {
  Canvas& canvas = view.canvas;
  const CanvasFont saved = canvas.font();
  canvas.setFontSize(11);
  canvas.setFontColor(colours::kBlue);
  drawArsenal(canvas, view.pictures, cell);
  canvas.font() = saved;
}

}  // namespace

void drawBoardCell(const BoardView& view, int column, int row) {
  const BattleState& s = view.state;
  const int x = cellX(column), y = cellY(row);
  if (const QImage* picture = sitePicture(view.pictures, s.siteGrid[row][column])) view.canvas.draw(x, y, *picture);

  const int unit = s.unitGrid[row][column];
  // An arsenal with no unit in sight shows its mark: also over a hidden enemy unit, whose cell
  // must look like any other empty arsenal.
  const bool unitShown = isUnitInSight(s, column, row);
  if (!unitShown && isArsenal(column, row)) redrawArsenalMark(view, {column, row});
  if (isConcealed(s, column, row, unit)) return;
  if (unitShown) view.canvas.draw(x, y, *unitPicture(view.pictures, imageCode(unit)));
  // drawUnitLabel draws nothing for a slot without a word.
  if (isRedUnit(unit)) drawUnitLabel(view, Side::Red, x, y, slotOf(unit), LabelStyle::Normal);
  if (isBlueUnit(unit)) drawUnitLabel(view, Side::Blue, x, y, slotOf(unit), LabelStyle::Normal);
}

QString boardFontName(int fontChoice) {
  switch (fontChoice % 4) {
    case 1: return QStringLiteral("华文行楷");
    case 2: return QStringLiteral("宋体");
    case 3: return QStringLiteral("华文中宋");
    default: return QStringLiteral("华文细黑");
  }
}

void paintBoard(const BoardView& view, int fontChoice, PaintKind kind) {
  Canvas& canvas = view.canvas;
  drawFrameAndGrid(canvas, kind);
  drawStatusStrip(canvas, kind);
  if (kind == PaintKind::FirstOfGame) {
    canvas.setFontName(boardFontName(fontChoice));
    canvas.setFontSize(11);
    drawSites(view);
    drawArsenals(view);
  } else {
    for (int column = 0; column < kColumns; ++column)
      for (int row = 0; row < kRows; ++row) drawBoardCell(view, column, row);
  }
  canvas.setFontColor(colours::kBlue);
  drawStripText(canvas, 208, 532, startText());
}

void drawStripText(Canvas& canvas, int x, int y, const QByteArray& cp936Text) {
  const Canvas::Clip insideTheStrip(canvas, kStripInside);
  canvas.textOut(x, y, cp936Text);
}

namespace {

// A cell's grid value as it was before a change that is not drawn yet.
struct UnitBefore {
  QPoint cell;
  int unit;
};

void eraseCellJudgingBelow(const BoardView& view, int x, int y, std::optional<UnitBefore> before) {
  const BattleState& s = view.state;
  Canvas& canvas = view.canvas;
  const int column = columnOfPixel(x), row = rowOfPixel(y);
  canvas.setBrushColor(colours::kSilver);
  canvas.setPenColor(colours::kGreen);
  canvas.setPenWidth(1);
  // One pixel wider on the left and one row taller than the cell: it covers the cell's grid
  // lines, so the white line below restores the top edge of a site or unit picture there.
  canvas.rectangle(x - 1, y, x + 72, y + 36);
  if (row > 13 || !isOnBoard(column, row)) return;
  const QPoint below(column, row + 1);
  const int unitBelow = before && before->cell == below ? before->unit : s.unitAt(below);
  if (s.siteAt(below) > 0 || unitBelow > 0) {
    canvas.setPenColor(colours::kWhite);
    line(canvas, x, y + 35, x + 69, y + 35);
    canvas.setPenColor(colours::kGreen);
  }
}

}  // namespace

void eraseCell(const BoardView& view, int x, int y) { eraseCellJudgingBelow(view, x, y, std::nullopt); }

void eraseLeftCell(const BoardView& view, int x, int y, QPoint arrival, int arrivalBefore) {
  eraseCellJudgingBelow(view, x, y, UnitBefore{arrival, arrivalBefore});
}

void drawUnitLabel(const BoardView& view, Side side, int x, int y, int slot, LabelStyle style) {
  const UnitRoster& roster = view.state.roster(side);
  if (!roster.isSlot(slot)) return;
  const int w = roster.wordIndex[slot];
  if (!WordTable::isSlot(w)) return;
  const WordTable& words = view.words;
  Canvas& canvas = view.canvas;

  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.setPenColor(colours::kGreen);
  canvas.setFontColor(style == LabelStyle::Normal ? colours::kBlue : style == LabelStyle::Fought ? colours::kGreen : colours::kBrown);
  const int length = words.wordLength[w];
  // A line starts 2 pixels into the cell and ends before the grid line on the cell's right.
  const auto wordLine = [&](int top, const QByteArray& text) { canvas.textOutWithin(x + 2, top, text, kWordLineRoom); };
  if (length < 9) {
    canvas.setFontSize(11);
    wordLine(y + 2, words.wordLine1[w]);
  } else if (length <= 18) {
    canvas.setFontSize(length <= 10 ? 10 : 9);
    wordLine(y + 1, words.wordLine1[w]);
    wordLine(y + 12, words.wordLine2[w]);
  } else {
    canvas.setFontSize(8);
    wordLine(y + 1, words.wordLine1[w]);
    wordLine(y + 14, words.wordLine2[w]);
  }

  const int barY = y + 29;
  canvas.setPenWidth(2);
  line(canvas, x + 6, barY, x + 47, barY);
  canvas.setPenWidth(1);
  line(canvas, x + 55, barY, x + 65, barY);
  canvas.setPenColor(colours::kRed);
  canvas.setPenWidth(2);
  const int healthEnd = healthBarEnd(x, roster.health[slot]);
  line(canvas, x + 5, barY, std::max(x + 5, healthEnd), barY);  // never a bar pointing left
  canvas.setPenWidth(1);
  line(canvas, x + 54, barY, x + 54 + levelOf(roster.rank[slot]), barY);
  canvas.setPenColor(colours::kGreen);
  canvas.setFontColor(colours::kBlue);
}

float healthBarPixels(float health) { return static_cast<float>(static_cast<double>(health) * 0.41); }

// The sum is taken exactly: in double precision a cell's position plus a single-precision
// length loses nothing, where a single-precision sum would round 45.99999 up to 46.
int healthBarEnd(int x, float health) {
  return static_cast<int>(std::trunc(static_cast<double>(x + 5) + static_cast<double>(healthBarPixels(health))));
}

void drawInfoLine(const BoardView& view, Side side, int slot) {
  const UnitRoster& roster = view.state.roster(side);
  drawWordInfoLine(view, roster.isSlot(slot) ? roster.wordIndex[slot] : -1);
}

void drawWordInfoLine(const BoardView& view, int w) {
  Canvas& canvas = view.canvas;
  canvas.setFontSize(12);
  canvas.setBrushColor(colours::kSilver);
  canvas.rectangle(151, 528, 661, 550);
  if (!WordTable::isSlot(w)) return;
  const WordTable& words = view.words;
  drawStripText(canvas, 155, 530, words.wordLine1[w] + words.wordLine2[w] + ": " + words.meaning[w]);
}

void drawUnitPicture(const BoardView& view, int image, int x, int y) {
  const QImage* picture = image == kSelectionImage ? &view.pictures.picture(Picture::Selection) : unitPicture(view.pictures, image);
  if (picture) view.canvas.draw(x, y, *picture);
}

}  // namespace cizhen
