/*
 * Writes the strip's texts straight onto the shared canvas, where font and brush settings carry
 * over from one call to the next. The three turn-end lines each set brush, size and colour before
 * writing, so they do not depend on what was drawn earlier. They share y 532 and start at x 160,
 * 370 and 580, inside the rectangle that clearStatusStrip fills.
 */
#include "battle/StatusStrip.h"

#include "battle/BoardColours.h"
#include "battle/BoardGeometry.h"
#include "battle/PracticeMatch.h"
#include "platform/Canvas.h"
#include "platform/Cp936.h"

namespace cizhen {

void showPressedUnitInfo(const BoardView& view, int unit) {
  view.canvas.setFontSize(12);
  view.canvas.setBrushColor(colours::kSilver);
  if (isRedUnit(unit)) drawInfoLine(view, Side::Red, slotOf(unit));
  if (isBlueUnit(unit)) drawInfoLine(view, Side::Blue, slotOf(unit));
}

void clearStatusStrip(const BoardView& view) {
  view.canvas.setBrushColor(colours::kSilver);
  view.canvas.fillRect(150, 528, 650, 550);
}

// The lines on the strip take the board's font, chosen at the first paint.
void drawStatusLine(const BoardView& view, int redSoldiers, int blueSoldiers) {
  // Gold is read from the state at the moment of the call, so this has to follow collectGold,
  // which adds the income and applies the cap.
  const BattleState& s = view.state;
  Canvas& canvas = view.canvas;
  canvas.setBrushColor(colours::kSilver);
  canvas.setFontSize(11);
  canvas.setFontColor(colours::kBlue);
  drawStripText(canvas, 160, 532,
                cp936("红金:") + QByteArray::number(s.redGold) + cp936(" 兵:") + QByteArray::number(redSoldiers) + cp936(" 蓝金:") +
                    QByteArray::number(s.blueGold) + cp936(" 兵:") + QByteArray::number(blueSoldiers));
}

void drawPracticeLine(const BoardView& view) {
  const MatchPoints points = countPoints(view.state);
  Canvas& canvas = view.canvas;
  canvas.setBrushColor(colours::kSilver);
  canvas.setFontSize(11);
  canvas.setFontColor(colours::kGreen);
  drawStripText(canvas, 370, 532,
                cp936("得分 蓝") + QByteArray::number(points.blue) + cp936(" 红") + QByteArray::number(points.red) + cp936("  还剩") +
                    QByteArray::number(practicePassesLeft(view.state)) + cp936("回合"));
}

void drawYear(const BoardView& view) {
  Canvas& canvas = view.canvas;
  canvas.setBrushColor(colours::kSilver);
  canvas.setFontSize(11);
  canvas.setFontColor(colours::kRed);
  // passTurn raises the year just before this call, so a pass made in year 7 shows 8.
  drawStripText(canvas, 580, 532, cp936("公元 ") + QByteArray::number(view.state.year));
}

}  // namespace cizhen
