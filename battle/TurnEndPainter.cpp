/*
 * Draws the end-of-game boxes and a freshly raised unit on the board's canvas. The boxes block:
 * each one starts its sound, waits out the pause and only then lets the caller's callback run, so
 * a close request comes after the player has had time to read the result.
 */
#include "battle/TurnEndPainter.h"

#include "battle/BoardColours.h"
#include "battle/BoardGeometry.h"
#include "battle/Media.h"
#include "platform/Canvas.h"
#include "platform/Cp936.h"
#include "platform/Pause.h"
#include "platform/SoundPlayer.h"

namespace cizhen {

namespace {

constexpr int kEndOfGamePauseMs = 4999;

void showEndOfGameBox(Canvas& canvas, SoundPlayer& sound, Pause& pause, bool won, const QByteArray& reason) {
  canvas.setBrushColor(colours::kSilver);
  canvas.fillRect(200, 200, 600, 350);
  canvas.textOut(250, 250, cp936(won ? "真聪明！你胜了！" : "努力哟！你输了！"));
  if (!reason.isEmpty()) {
    canvas.setFontSize(14);
    canvas.textOut(250, 310, reason);
    // Back to the size that showEndOfGame sets only once, since a second box may follow and its
    // headline needs 30 too.
    canvas.setFontSize(30);
  }
  sound.play(won ? sounds::kBlackWins : sounds::kWhiteWins);
  pause.wait(kEndOfGamePauseMs);
}

}  // namespace

void showEndOfGame(const BoardView& view, SoundPlayer& sound, Pause& pause, const GameResult& result, bool localIsRed,
                   const QByteArray& reason, const std::function<void()>& afterEachBox) {
  Canvas& canvas = view.canvas;
  canvas.setFontSize(30);
  canvas.setFontColor(colours::kRed);
  if (result.redGone) {
    // Red gone is a win for a local blue player: localIsRed false gives won true.
    showEndOfGameBox(canvas, sound, pause, !localIsRed, reason);
    afterEachBox();
  }
  if (result.blueGone) {
    showEndOfGameBox(canvas, sound, pause, localIsRed, reason);
    afterEachBox();
  }
  canvas.setFontSize(11);
}

void drawRaisedUnit(const BoardView& view, Side side, int slot, int wordIndex) {
  drawWordInfoLine(view, wordIndex);
  view.canvas.setBrushStyle(BrushStyle::Hollow);
  const QPoint arsenal = arsenalOf(side);
  const int x = cellX(arsenal.x()), y = cellY(arsenal.y());
  view.canvas.draw(x, y, view.pictures.picture(side == Side::Red ? Picture::Red0 : Picture::Blue0));
  drawUnitLabel(view, side, x, y, slot, LabelStyle::Normal);
}

}  // namespace cizhen
