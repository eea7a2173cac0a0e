/*
 * Brings the battle state to the start of a game. startNewGame draws blue's word direction, lets
 * resetBattle set the other fields, then deals red an army unless the game is between two
 * machines, and loads the pictures. resetBattle alone leaves an empty board and draws nothing at
 * random. The army relies on that reset: it is dealt onto the cleared grid, and its words start
 * from the counter set to 0.
 */
#include "battle/NewGame.h"

#include <QTime>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/Fight.h"
#include "battle/Media.h"
#include "battle/Practice.h"
#include "battle/WordTable.h"
#include "platform/Canvas.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"

namespace cizhen {

namespace {

void resetCounters(BattleState& s) {
  s.passCount = 0;
  s.mapReady = false;
  s.nextRedWord = 0;
  s.selection.cell = {-1, -1};
  s.year = 100;
  s.redSlotCursor = 0;
  s.blueSlotCursor = 0;
  s.redGold = 10;
  s.blueGold = 10;
  s.selection.unitSelected = false;
  s.redRoster.slotLimit = 30;
  // resetBattle clears blue's roster only up to this limit, so it has to be set before that.
  s.blueRoster.slotLimit = 30;
  s.selection.clickState = ClickState::Idle;
}

// Reads `opponent`, so resetBattle sets that first.
void resetMessages(BattleState& s) {
  // The second mover waits for the first mover's turn from the start: clicks and a pass made
  // before it arrives would be lost when the other machine's messages come in.
  s.waitingForOpponent = s.opponent == Opponent::NetworkSecondMover;
  s.outgoingMove.clicks.clear();
  s.peerTurn = PeerTurn{};
  s.peerTurn.open = s.opponent == Opponent::NetworkSecondMover;
  s.netButtonState = 0;
  s.sendDelayMs = 3;
}

void clearBoard(BattleState& s) {
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      s.siteGrid[row][column] = 0;
      s.unitGrid[row][column] = 0;
    }
}

void clearRoster(UnitRoster& roster, int slots, bool withOrders) {
  for (int slot = 0; slot < slots; ++slot) freeSlot(roster, slot, withOrders);
}

// One notice names all the missing pictures and sounds; the game goes on without them.
void reportMissingMedia(BattleContext& battle, const QStringList& missingPictures) {
  const QStringList missing = missingPictures + missingSounds();
  if (!missing.isEmpty()) battle.window.appendNotice(QStringLiteral("缺少文件：") + missing.join(QStringLiteral("、")));
}

}  // namespace

void recordCreation(BattleState& state, QTime at) { state.creationTime = at.toString(QStringLiteral("HH:mm:ss")); }

void resetBattle(BattleState& s, Opponent opponent) {
  resetCounters(s);
  s.opponent = opponent;
  resetMessages(s);
  // Directions 0 to 4 count up from word 0, 5 to 9 count down from 49.
  s.nextBlueWord = s.blueWordDirection < 5 ? 0 : 49;
  if (isNetworkGame(s.opponent)) {
    // Blue words always count up in network games, so both machines agree on them.
    s.nextBlueWord = 0;
    s.blueWordDirection = 1;
  }
  // The first mover's next "on" connects to the second mover's server.
  if (s.opponent == Opponent::NetworkFirstMover) s.netButtonState = 1;
  clearBoard(s);
  clearRoster(s.redRoster, kRedSlots, true);
  clearRoster(s.blueRoster, s.blueRoster.slotLimit, false);
  s.computer.remembered = {0, 0};
  s.computer.recallCounter = 0;
  s.computer.stalledPasses = 0;
  s.practiceAnswersGiven = 0;
  s.result = GameResult{};
  s.computer.besieging = false;
}

void startNewGame(BattleContext& battle, Opponent opponent) {
  BattleState& s = battle.state;
  // Drawn before the reset, which picks blue's first word by it and, in a network game, replaces
  // it with 1.
  s.blueWordDirection = battle.random.random(10);
  resetBattle(s, opponent);
  battle.sound.play(sounds::kNewGame);
  if (!isNetworkGame(s.opponent)) dealComputerArmy(battle);
  reportMissingMedia(battle, loadPictures(battle.pictures, battle.canvas.devicePixelRatio()));
}

void dealComputerArmy(BattleContext& battle) {
  BattleState& s = battle.state;
  RandomSource& random = battle.random;
  UnitRoster& red = s.redRoster;
  s.redGold = isPracticeGame(s) ? kPracticeRedGold : 40;
  s.blueGold = 10;
  red.slotLimit = 49;
  s.blueRoster.slotLimit = 30;
  // random(9) gives 0 to 8, so at difficulty 2 `last` is 16 to 24; slots start at 0 and `last`
  // itself is filled, which makes 17 to 25 units.
  const int last = random.random(9) + 8 * s.difficulty;
  const int rows = computerArmyRows(s);
  for (int slot = 0; slot < red.slotLimit; ++slot) {
    red.wordIndex[slot] = s.nextRedWord;
    advanceRedWord(s);
    red.column[slot] = random.random(11);
    red.row[slot] = random.random(rows);
    // At most 34 units on 132 cells (9 on 66 on the practice level): a free cell always turns
    // up long before the bound.
    for (int tries = 0; tries < 9999 && s.unitGrid[red.row[slot]][red.column[slot]] > 0; ++tries) {
      red.column[slot] = random.random(11);
      red.row[slot] = random.random(rows);
    }
    red.health[slot] = 100.0f;
    // 0 to 2: no unit of the first army starts at rank 3.
    red.rank[slot] = random.random(3);
    // Entered at once, so that the search for the next unit's cell finds this one taken.
    s.unitGrid[red.row[slot]][red.column[slot]] = unitCode(Side::Red, red.rank[slot], slot);
    if (slot == last) break;
  }
}

void advanceRedWord(BattleState& state) { state.nextRedWord = state.nextRedWord >= WordTable::kSlots - 1 ? 0 : state.nextRedWord + 1; }

// Directions below 5 step up, the others down, and both wrap round: going down, 0 is followed by
// kSlots - 1.
void advanceBlueWord(BattleState& state) {
  if (state.blueWordDirection < 5)
    state.nextBlueWord = state.nextBlueWord >= WordTable::kSlots - 1 ? 0 : state.nextBlueWord + 1;
  else
    state.nextBlueWord = state.nextBlueWord <= 0 ? WordTable::kSlots - 1 : state.nextBlueWord - 1;
}

}  // namespace cizhen
