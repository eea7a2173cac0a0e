#include "battle/BoardPainter.h"

#include "battle/BoardColours.h"
#include "battle/BoardGeometry.h"
#include "battle/MapLayout.h"
#include "battle/Media.h"
#include "platform/Canvas.h"
#include "platform/Cp936.h"
#include "vocabulary/WordTable.h"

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

void drawFrameAndGrid(BattleState& s, Canvas& canvas) {
  s.gridLineLeft = 4;
  s.gridLineRight = 797;
  s.drawY = 1;
  s.drawX = 4;
  canvas.setPenColor(colours::kGreen);
  canvas.setPenWidth(1);
  canvas.setBrushColor(colours::kBlue);
  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.rectangle(4, 1, 797, 551);
  if (s.mapReady == 0) line(canvas, 4, 2, 797, 2);
  for (int b = 1; b <= 16; ++b) {
    line(canvas, s.gridLineLeft, s.drawY, s.gridLineRight, s.drawY);
    if (b < 12) {
      line(canvas, s.drawX, 1, s.drawX, 551);
      s.drawX += kCellWidth;
    }
    s.drawY = kCellHeight * b + 2;
  }
}

void drawStatusStrip(const BattleState& s, Canvas& canvas) {
  canvas.setBrushColor(colours::kSilver);
  canvas.rectangle(5, 528, s.mapReady == 0 ? 796 : 795, 550);
  canvas.setBrushStyle(BrushStyle::Hollow);
}

// An arsenal is marked with its side's grade-0 soldier and the label "兵工厂".
void drawArsenal(Canvas& canvas, const BattleState& s, QPoint cell) {
  const int x = cellX(cell.x()), y = cellY(cell.y());
  canvas.draw(x, y, s.picture(cell == kBlueArsenal ? Picture::Blue0 : Picture::Red0));
  canvas.textOut(x + 13, y + 10, arsenalLabel());
}

void drawArsenals(BattleContext& battle) {
  battle.canvas.setFontColor(colours::kBlue);
  drawArsenal(battle.canvas, battle.state, kBlueArsenal);
  drawArsenal(battle.canvas, battle.state, kRedArsenal);
}

// Later paints keep the mark of an arsenal where no unit stands, at the first paint's size and
// colour, and leave the font as they found it.
void redrawArsenalMark(BattleContext& battle, QPoint cell) {
  Canvas& canvas = battle.canvas;
  const CanvasFont saved = canvas.font();
  canvas.setFontSize(11);
  canvas.setFontColor(colours::kBlue);
  drawArsenal(canvas, battle.state, cell);
  canvas.font() = saved;
}

}  // namespace

CellPresence drawBoardCell(BattleContext& battle, int column, int row) {
  BattleState& s = battle.state;
  CellPresence presence;
  s.drawX = cellX(column);
  s.drawY = cellY(row);
  const int site = s.siteGrid[row][column];
  if (const QImage* picture = sitePicture(s, site)) battle.canvas.draw(s.drawX, s.drawY, *picture);
  if (kindDigit(site) == kRedHeadquarters || kindDigit(site) == kRedTown) ++presence.red;
  if (kindDigit(site) == kBlueHeadquarters || kindDigit(site) == kBlueTown) ++presence.blue;

  const int unit = s.unitGrid[row][column];
  if (unit == 0 && isArsenal(column, row)) redrawArsenalMark(battle, {column, row});
  if (isConcealed(s, column, row, unit)) return presence;  // neither drawn nor counted
  const int image = imageCode(unit);
  const int slot = slotOf(unit);
  const bool redWithWord = s.redRoster.isSlot(slot) && s.redRoster.wordIndex[slot] >= 0;
  const bool blueWithWord = s.blueRoster.isSlot(slot) && s.blueRoster.wordIndex[slot] >= 0;
  if (image != 610 || redWithWord) {
    if (const QImage* picture = unitPicture(s, image)) {
      battle.canvas.draw(s.drawX, s.drawY, *picture);
      ++(image < 620 ? presence.red : presence.blue);
    }
  }
  if (isRedUnit(unit) && redWithWord) drawUnitLabel(battle, Side::Red, s.drawX, s.drawY, slot, LabelStyle::Normal);
  if (isBlueUnit(unit) && blueWithWord) drawUnitLabel(battle, Side::Blue, s.drawX, s.drawY, slot, LabelStyle::Normal);
  return presence;
}

QString boardFontName(int fontChoice) {
  switch (fontChoice % 4) {
    case 1: return QStringLiteral("华文行楷");
    case 2: return QStringLiteral("宋体");
    case 3: return QStringLiteral("华文中宋");
    default: return QStringLiteral("华文细黑");
  }
}

void FormPaint(BattleContext& battle, int fontChoice) {
  BattleState& s = battle.state;
  Canvas& canvas = battle.canvas;
  drawFrameAndGrid(s, canvas);
  drawStatusStrip(s, canvas);
  if (s.mapReady == 0) {
    canvas.setFontName(boardFontName(fontChoice));
    canvas.setFontSize(11);
    layMap(battle);
    drawArsenals(battle);
    // The computer's first army appears at the next paint or the first pass.
  } else {
    for (int column = 0; column < kColumns; ++column)
      for (int row = 0; row < kRows; ++row) drawBoardCell(battle, column, row);
  }
  s.mapReady = 1;
  canvas.setFontColor(colours::kBlue);
  if (s.opponentMode == 1 && s.passCount == 0) battle.window.setCaption(QStringLiteral(" 蓝方走棋"));
  canvas.textOut(208, 532, startText());
}

void eraseCell(BattleContext& battle, int x, int y) {
  const BattleState& s = battle.state;
  Canvas& canvas = battle.canvas;
  const int column = columnOfPixel(x), row = rowOfPixel(y);
  canvas.setBrushColor(colours::kSilver);
  canvas.setPenColor(colours::kGreen);
  canvas.setPenWidth(1);
  // One pixel wider on the left and one row taller than the cell: it covers the cell's grid
  // lines, so the white line below restores the top edge of a site or unit picture there.
  canvas.rectangle(x - 1, y, x + 72, y + 36);
  if (row <= 13 && isOnBoard(column, row) && (s.siteGrid[row + 1][column] > 0 || s.unitGrid[row + 1][column] > 0)) {
    canvas.setPenColor(colours::kWhite);
    line(canvas, x, y + 35, x + 69, y + 35);
    canvas.setPenColor(colours::kGreen);
  }
}

void drawUnitLabel(BattleContext& battle, Side side, int x, int y, int slot, LabelStyle style) {
  const UnitRoster& roster = battle.state.roster(side);
  if (!roster.isSlot(slot)) return;
  const int w = roster.wordIndex[slot];
  if (!WordTable::isSlot(w)) return;
  const WordTable& words = battle.words;
  Canvas& canvas = battle.canvas;

  canvas.setBrushStyle(BrushStyle::Hollow);
  canvas.setPenColor(colours::kGreen);
  canvas.setFontColor(style == LabelStyle::Normal ? colours::kBlue : style == LabelStyle::Fought ? colours::kGreen : colours::kWhite);
  const int length = words.wordLength[w];
  if (length < 9) {
    canvas.setFontSize(11);
    canvas.textOut(x + 2, y + 2, words.wordLine1[w]);
  } else if (length <= 18) {
    canvas.setFontSize(length <= 10 ? 10 : 9);
    canvas.textOut(x + 2, y + 1, words.wordLine1[w]);
    canvas.textOut(x + 2, y + 12, words.wordLine2[w]);
  } else {
    canvas.setFontSize(8);
    canvas.textOut(x + 2, y + 1, words.wordLine1[w]);
    canvas.textOut(x + 2, y + 14, words.wordLine2[w]);
  }

  const int barY = y + 29;
  canvas.setPenWidth(2);
  line(canvas, x + 6, barY, x + 47, barY);
  canvas.setPenWidth(1);
  line(canvas, x + 55, barY, x + 65, barY);
  canvas.setPenColor(colours::kRed);
  canvas.setPenWidth(2);
  const int healthEnd = static_cast<int>(static_cast<float>(x + 5) + healthBarPixels(roster.health[slot]));
  line(canvas, x + 5, barY, std::max(x + 5, healthEnd), barY);  // never a bar pointing left
  canvas.setPenWidth(1);
  line(canvas, x + 54, barY, x + 54 + levelOf(roster.rank[slot]), barY);
  canvas.setPenColor(colours::kGreen);
  canvas.setFontColor(colours::kBlue);
}

float healthBarPixels(float health) { return static_cast<float>(static_cast<double>(health) * 0.41); }

bool isConcealed(const BattleState& state, int column, int row, int unit) {
  const int image = imageCode(unit);
  const bool redHidden = image == 613 && state.opponentMode == 1;
  const bool blueHidden = image == 623 && state.opponentMode == 2;
  if (!redHidden && !blueHidden) return false;
  const UnitRoster& roster = redHidden ? state.redRoster : state.blueRoster;
  const int slot = slotOf(unit);
  if (!roster.isSlot(slot) || gradeOf(roster.rank[slot]) != 3) return false;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      const int r = std::clamp(row + dr, 0, kRows - 1), c = std::clamp(column + dc, 0, kColumns - 1);
      const int neighbour = imageCode(state.unitGrid[r][c]);
      if (redHidden && neighbour > 619) return false;
      if (blueHidden && neighbour >= 610 && neighbour <= 618) return false;
    }
  }
  return true;
}

void drawInfoLine(BattleContext& battle, Side side, int slot) {
  const UnitRoster& roster = battle.state.roster(side);
  drawWordInfoLine(battle, roster.isSlot(slot) ? roster.wordIndex[slot] : -1);
}

void drawWordInfoLine(BattleContext& battle, int w) {
  Canvas& canvas = battle.canvas;
  canvas.setFontSize(12);
  canvas.setBrushColor(colours::kSilver);
  canvas.rectangle(151, 528, 661, 550);
  if (!WordTable::isSlot(w)) return;
  const WordTable& words = battle.words;
  canvas.textOut(155, 530, words.wordLine1[w] + words.wordLine2[w] + ": " + words.meaning[w]);
}

void drawUnitPicture(BattleContext& battle, int image, int x, int y) {
  const QImage* picture = image == 624 ? &battle.state.picture(Picture::Selection) : unitPicture(battle.state, image);
  if (picture) battle.canvas.draw(x, y, *picture);
}

}  // namespace cizhen
