/*
 * Turns a pixel on the board into a spoken word, an info line and a click for one side's
 * controller. pressBoardAt speaks first and then goes on to pressBoard with the local side, while
 * pressCell enters at pressBoard and so stays silent.
 */
#include "battle/PointerInput.h"

#include "battle/BattleState.h"
#include "battle/BoardControllers.h"
#include "battle/BoardGeometry.h"
#include "battle/RefusalNotices.h"
#include "battle/StatusStrip.h"
#include "battle/WordTable.h"
#include "platform/Voice.h"

namespace cizhen {

// The pixel callers here test this before they index unitGrid. Columns are measured from x = 5 and
// rows from y = 2, so a remainder of 0 is a grid line.
bool isBoardHit(int x, int y) { return x > 5 && x < 795 && y > 2 && y < 528 && (x - 5) % kCellWidth != 0 && (y - 2) % kCellHeight != 0; }

namespace {

// The word of the unit of either side under the pointer, spoken as its info line shows.
void speakUnitWord(BattleContext& battle, int x, int y) {
  if (!battle.voice || !isBoardHit(x, y)) return;
  const BattleState& s = battle.state;
  const int unit = s.unitGrid[rowOfPixel(y)][columnOfPixel(x)];
  // An empty cell must stop here, or the next line would take it for a blue unit.
  if (!isRedUnit(unit) && !isBlueUnit(unit)) return;
  const UnitRoster& roster = s.roster(isRedUnit(unit) ? Side::Red : Side::Blue);
  if (!roster.isSlot(slotOf(unit))) return;
  const int word = roster.wordIndex[slotOf(unit)];
  if (!WordTable::isSlot(word) || battle.words.word[word].isEmpty()) return;
  const QString notice = battle.voice->speak(battle.words.word[word]);
  if (!notice.isEmpty()) battle.window.appendNotice(notice);
}

}  // namespace

// Only the player's own presses speak: the opponent's replayed clicks come in through pressBoard.
void pressBoardAt(BattleContext& battle, int x, int y) {
  speakUnitWord(battle, x, y);
  pressBoard(battle, x, y, localSide(battle.state.opponent));
}

void pressCell(BattleContext& battle, QPoint cell, Side localSide) {
  const QPoint centre = cellCentre(cell.x(), cell.y());
  pressBoard(battle, centre.x(), centre.y(), localSide);
}

void pressBoard(BattleContext& battle, int x, int y, Side localSide) {
  if (!isBoardHit(x, y)) return;
  BattleState& s = battle.state;
  const int unit = s.unitGrid[rowOfPixel(y)][columnOfPixel(x)];
  // Shown before the waiting test, so units can still be looked at during the opponent's turn.
  showPressedUnitInfo(battle, unit);
  if (s.waitingForOpponent) {
    battle.window.appendNotice(waitingNotice(s));
    return;
  }
  // The false marks a press made here; ReceivedTurn passes true when it replays the peer's clicks.
  if (localSide == Side::Red)
    clickBoardAsRed(battle, x, y, false);
  else
    clickBoardAsBlue(battle, x, y, false);
}

}  // namespace cizhen
