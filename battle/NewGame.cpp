#include "battle/NewGame.h"

#include <QTime>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/Fight.h"
#include "battle/Media.h"
#include "battle/Practice.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "vocabulary/WordTable.h"

namespace cizhen {

namespace {

void resetCounters(BattleState& s) {
  s.passCount = 0;
  s.mapReady = 0;
  s.nextRedWord = 0;
  s.selectedColumn = -1;
  s.selectedRow = -1;
  s.year = 100;
  s.redSlotCursor = 0;
  s.blueSlotCursor = 0;
  s.redGold = 10;
  s.blueGold = 10;
  s.unitSelected = 0;
  s.redRoster.slotLimit = 30;
  s.blueRoster.slotLimit = 30;
  s.aiUnitColumn = -1;
  s.aiUnitRow = -1;
  s.clickState = 0;
}

void resetMessages(BattleState& s) {
  // The second mover waits for the first mover's turn from the start: clicks and a pass made
  // before it arrives would be lost when the other machine's messages come in.
  s.waitingForOpponent = s.opponentMode == 2 ? 1 : 0;
  s.moveText[0] = 'a';
  s.moveText[1] = 'b';
  s.moveTextLength = 2;
  s.netButtonState = 0;
  s.sendDelayMs = 3;
  s.turnPhase = 0;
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

void reportMissingMedia(BattleContext& battle, const QStringList& missingPictures) {
  const QStringList missing = missingPictures + missingSounds();
  if (!missing.isEmpty()) battle.window.appendNotice(QStringLiteral("缺少文件：") + missing.join(QStringLiteral("、")));
}

}  // namespace

void recordCreation(BattleState& state) { state.creationTime = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

void resetBattle(BattleState& s, int opponentMode) {
  resetCounters(s);
  s.opponentMode = opponentMode;
  resetMessages(s);
  s.nextBlueWord = s.blueWordDirection < 5 ? 0 : 49;
  if (s.opponentMode > 0) {
    // Blue words always count up in network games, so both machines agree on them.
    s.nextBlueWord = 0;
    s.blueWordDirection = 1;
  }
  if (s.opponentMode == 1) s.netButtonState = 1;
  clearBoard(s);
  clearRoster(s.redRoster, kRedSlots, true);
  clearRoster(s.blueRoster, s.blueRoster.slotLimit, false);
  s.aiRememberedColumn = 0;
  s.aiRememberedRow = 0;
  s.aiRecallCounter = 0;
  s.aiStalledPasses = 0;
  s.practiceAnswersPaid = 0;
  s.result = GameResult{};
  s.aiBesieging = false;
}

void startNewGame(BattleContext& battle, int opponentChoice) {
  BattleState& s = battle.state;
  s.blueWordDirection = battle.random.random(10);
  resetBattle(s, opponentChoice);
  battle.sound.play(sounds::kNewGame);
  if (s.opponentMode == 0) dealComputerArmy(battle);
  reportMissingMedia(battle, loadPictures(battle.pictures));
}

void dealComputerArmy(BattleContext& battle) {
  BattleState& s = battle.state;
  RandomSource& random = battle.random;
  UnitRoster& red = s.redRoster;
  s.redGold = isPracticeGame(s) ? kPracticeRedGold : 40;
  s.blueGold = 10;
  red.slotLimit = 49;
  s.blueRoster.slotLimit = 30;
  const int last = random.random(9) + 8 * s.difficulty;
  for (int slot = 0; slot < red.slotLimit; ++slot) {
    red.wordIndex[slot] = s.nextRedWord;
    advanceRedWord(s);
    red.column[slot] = random.random(11);
    red.row[slot] = random.random(12);  // red's half and the middle rows
    // At most 34 units on 132 cells: a free cell always turns up long before the bound.
    for (int tries = 0; tries < 9999 && s.unitGrid[red.row[slot]][red.column[slot]] > 0; ++tries) {
      red.column[slot] = random.random(11);
      red.row[slot] = random.random(12);
    }
    red.health[slot] = 100.0f;
    red.rank[slot] = random.random(3);
    s.unitGrid[red.row[slot]][red.column[slot]] = unitCode(Side::Red, red.rank[slot], slot);
    if (slot == last) break;
  }
}

void advanceRedWord(BattleState& state) { state.nextRedWord = state.nextRedWord >= WordTable::kSlots - 1 ? 0 : state.nextRedWord + 1; }

void advanceBlueWord(BattleState& state) {
  if (state.blueWordDirection < 5)
    state.nextBlueWord = state.nextBlueWord >= WordTable::kSlots - 1 ? 0 : state.nextBlueWord + 1;
  else
    state.nextBlueWord = state.nextBlueWord <= 0 ? WordTable::kSlots - 1 : state.nextBlueWord - 1;
}

}  // namespace cizhen
