#pragma once
// Drawing the board on the battle window's canvas: the whole window at a paint, and the
// routines that other rules use to redraw single cells between paints. The routines rely on
// the pen, brush and font the previous drawing left on the canvas. Drawing only reads the
// battle: a paint may come at any time, any number of times, without changing a game.

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardPictures.h"
#include "battle/Concealment.h"

namespace cizhen {

// What drawing needs: the battle to read, the canvas to draw on, the pictures to draw with and
// the words of the labels.
struct BoardView {
  BoardView(const BattleState& state, Canvas& canvas, const BoardPictures& pictures, const WordTable& words)
      : state(state), canvas(canvas), pictures(pictures), words(words) {}
  // A rule that draws what it changed hands its battle over as it is.
  BoardView(const BattleContext& battle)
      : BoardView(battle.state, battle.canvas, battle.pictures, battle.words) {}  // NOLINT: implicit on purpose

  const BattleState& state;
  Canvas& canvas;
  const BoardPictures& pictures;
  const WordTable& words;
};

// The board font by the start window's font choice mod 4.
QString boardFontName(int fontChoice);

// Draws a cell's site, unit and label from the grids (concealment applied, nothing for an empty
// cell but an arsenal's mark).
void drawBoardCell(const BoardView& view, int column, int row);

// Paints the whole window. The first paint of a game shows the map just laid, the arsenals and
// no unit yet (the computer's first army appears at the next paint or the first pass), and
// chooses the board's font; later paints redraw every cell from the grids.
enum class PaintKind { FirstOfGame, Later };
void paintBoard(const BoardView& view, int fontChoice, PaintKind kind);

// Gives the cell at pixel origin (x, y) the empty look.
void eraseCell(const BoardView& view, int x, int y);
// The same for the cell a unit has just left, drawn after the move: the unit's new cell
// `arrival` held `arrivalBefore`, and the cell below is judged as it was before the move.
void eraseLeftCell(const BoardView& view, int x, int y, QPoint arrival, int arrivalBefore);

enum class LabelStyle { Normal = 0, Fought = 1, Selected = 2 };

// A unit's word lines, health bar and level bar at cell origin (x, y); nothing for a slot
// without a word.
void drawUnitLabel(const BoardView& view, Side side, int x, int y, int slot, LabelStyle style);

// The length of a health bar: 41 pixels at full health, rounded to single precision.
float healthBarPixels(float health);
// Where the health bar of a label at cell x ends (not painted itself): the whole part of
// x + 5 plus that length.
int healthBarEnd(int x, float health);

// The width a word line may take from its place 2 pixels into the cell to the grid line on the
// cell's right; a longer line is drawn narrower.
inline constexpr int kWordLineRoom = 69;

// A text on the status strip at (x, y), kept inside the strip's outline so that it leaves the
// strip's border and the frame under it as they are.
void drawStripText(Canvas& canvas, int x, int y, const QByteArray& cp936Text);

// The unit's word (both display lines joined) and meaning on the strip under the board.
void drawInfoLine(const BoardView& view, Side side, int slot);
// The same for a word table entry.
void drawWordInfoLine(const BoardView& view, int wordIndex);

// Draws a unit's picture, or the selection marker, at cell origin (x, y).
void drawUnitPicture(const BoardView& view, int imageCode, int x, int y);

}  // namespace cizhen
