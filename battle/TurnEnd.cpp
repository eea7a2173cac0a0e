#include "battle/TurnEnd.h"

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPainter.h"
#include "battle/ComputerOpponent.h"
#include "battle/GameEnd.h"
#include "battle/NewGame.h"
#include "battle/NewUnit.h"
#include "battle/RefusalNotices.h"
#include "battle/StatusStrip.h"
#include "battle/TurnEndPainter.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "vocabulary/WordTable.h"

namespace cizhen {

namespace {

// One side's part of the economy: where its units appear and what tells it apart.
struct Economy {
  Side side;
  QPoint arsenal;
  bool raisesInMode[3];
  int sendsInMode;
  bool restOnlyWithWord;  // blue counts down rest only for slots that hold a unit
};

constexpr Economy kRedEconomy{Side::Red, kRedArsenal, {true, false, true}, 2, false};
constexpr Economy kBlueEconomy{Side::Blue, kBlueArsenal, {true, true, false}, 1, true};

void handOverTurn(BattleContext& battle, TurnEndLinks& links) {
  BattleState& s = battle.state;
  s.waitingForOpponent = 1;
  s.turnPhase = 1;
  if (s.passCount == 0) {
    // The second mover laid only the fixed sites; the map comes with the first pass.
    battle.pause.wait(3);
    links.peer.sendMap(mapRecordOf(s));
    battle.pause.wait(100);
  }
  s.moveText[s.moveTextLength] = 0;
  s.moveText[1] = static_cast<char>(s.moveTextLength + kMoveTextOffset);  // the length byte
  battle.pause.wait(100);
  links.peer.sendMove(moveRecordOf(s));
  battle.pause.wait(100);
}

void openQuizWhenDue(BattleContext& battle, TurnEndLinks& links) {
  const BattleState& s = battle.state;
  const UnitRoster& opponents = s.opponentMode == 2 ? s.blueRoster : s.redRoster;
  if (s.passCount > 3 && soldierCount(opponents) >= 1) links.quiz.showQuiz();
}

void resetTurnActions(BattleState& s) {
  s.unitSelected = 0;
  for (int slot = 0; slot < s.blueRoster.slotLimit && s.blueRoster.isSlot(slot); ++slot) s.blueRoster.turnActions[slot] = 0;
  for (int slot = 0; slot < kRedSlots; ++slot) s.redRoster.turnActions[slot] = 0;
}

void redrawBoard(const BoardView& view) {
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row) drawBoardCell(view, column, row);
}

// A side with no site and no unit in sight has lost: the box for each side gone, red's first.
// The rest of the pass still runs.
void endGameWhenASideIsGone(BattleContext& battle) {
  const bool localIsRed = battle.state.opponentMode == 2;
  showEndOfGame(battle, battle.sound, battle.pause, battle.state.result, localIsRed, [&] { battle.window.requestClose(); });
}

int& goldOf(BattleState& s, Side side) { return side == Side::Red ? s.redGold : s.blueGold; }
int& nextWordOf(BattleState& s, Side side) { return side == Side::Red ? s.nextRedWord : s.nextBlueWord; }
int& slotCursorOf(BattleState& s, Side side) { return side == Side::Red ? s.redSlotCursor : s.blueSlotCursor; }

void countDownRest(UnitRoster& roster, bool onlyWithWord) {
  for (int slot = 0; slot < roster.slotLimit && roster.isSlot(slot); ++slot)
    if (roster.rank[slot] >= 100 && (!onlyWithWord || roster.wordIndex[slot] >= 0)) roster.rank[slot] -= 100;
}

int unitsInPlay(const UnitRoster& roster) {
  int count = 0;
  for (int slot = 0; slot < roster.slotLimit && roster.isSlot(slot); ++slot) count += roster.wordIndex[slot] >= 0;
  return count;
}

// From the cursor forward to the first free slot, wrapping at slotLimit; the cursor stays there.
int findFreeSlot(BattleState& s, Side side) {
  UnitRoster& roster = s.roster(side);
  int& cursor = slotCursorOf(s, side);
  const int limit = std::min(roster.slotLimit, roster.capacity);
  if (cursor < 0 || cursor >= limit) cursor = 0;
  for (int tries = 0; tries < limit && roster.wordIndex[cursor] >= 0; ++tries) cursor = cursor + 1 >= limit ? 0 : cursor + 1;
  return cursor;
}

void raiseUnit(BattleContext& battle, TurnEndLinks& links, const Economy& economy, int price) {
  BattleState& s = battle.state;
  const int word = nextWordOf(s, economy.side);
  goldOf(s, economy.side) -= price;
  const int slot = findFreeSlot(s, economy.side);
  placeNewUnit(s, economy.side, slot, word);
  if (s.opponentMode == economy.sendsInMode) {
    battle.pause.wait(s.sendDelayMs);
    links.peer.sendNewUnit({slot, word});
  }
  drawRaisedUnit(battle, economy.side, slot, word);
  economy.side == Side::Red ? advanceRedWord(s) : advanceBlueWord(s);
}

void runEconomy(BattleContext& battle, TurnEndLinks& links, const Economy& economy) {
  BattleState& s = battle.state;
  UnitRoster& roster = s.roster(economy.side);
  countDownRest(roster, economy.restOnlyWithWord);
  const int inPlay = unitsInPlay(roster);
  const int word = nextWordOf(s, economy.side);
  const int price = unitPrice(WordTable::isSlot(word) ? battle.words.wordLength[word] : 0);
  const bool arsenalFree = imageCode(s.unitGrid[economy.arsenal.y()][economy.arsenal.x()]) == 0;
  const bool modeRaises = s.opponentMode >= 0 && s.opponentMode <= 2 && economy.raisesInMode[s.opponentMode];
  if (arsenalFree && inPlay < roster.slotLimit && goldOf(s, economy.side) - price >= 0 && modeRaises)
    raiseUnit(battle, links, economy, price);
}

void collectGold(BattleContext& battle) {
  BattleState& s = battle.state;
  clearStatusStrip(battle);
  const bool redEarns = s.opponentMode == 0 || s.opponentMode == 2;
  const bool blueEarns = s.opponentMode == 0 || s.opponentMode == 1;
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row) {
      const int kind = kindDigit(s.siteGrid[row][column]);
      if ((kind == kRedHeadquarters || kind == kRedTown) && redEarns) ++s.redGold;
      if ((kind == kBlueHeadquarters || kind == kBlueTown) && blueEarns) ++s.blueGold;
      s.redGold = std::min(s.redGold, kGoldCap);
      s.blueGold = std::min(s.blueGold, kGoldCap);
    }
}

void sendTurnEnd(BattleContext& battle, TurnEndLinks& links) {
  BattleState& s = battle.state;
  s.turnPhase = 2;
  battle.window.setCaption(s.opponentMode == 1 ? QStringLiteral(" 蓝方等待") : QStringLiteral(" 红方等待"));
  const int gold = s.opponentMode == 1 ? s.blueGold : s.redGold;
  const int promoted = links.quiz.promotedSlot();
  if (promoted > 0) links.quiz.clearPromotedSlot();
  const TurnEndRecord turnEnd{gold, promoted, s.moveTextLength};
  s.moveTextLength = 2;
  battle.pause.wait(100);
  links.peer.sendTurnEnd(turnEnd);
}

}  // namespace

int unitPrice(int wordLength) { return std::min(wordLength, 9); }

int soldierCount(const UnitRoster& roster) {
  int count = 0;
  for (int slot = 0; slot < roster.slotLimit && roster.isSlot(slot); ++slot) count += roster.wordIndex[slot] > 0;
  return count;
}

bool gameUnderWay(const BattleState& s) { return s.passCount > 0 || (s.opponentMode == 2 && s.waitingForOpponent == 0); }

void passTurn(BattleContext& battle, TurnEndLinks& links) {
  BattleState& s = battle.state;
  const bool network = s.opponentMode > 0;
  if (network && s.waitingForOpponent != 0) {
    battle.window.appendNotice(waitingNotice(s));
    return;
  }
  if (network && !links.peer.isConnected()) {
    // Handing the turn to nobody would leave this window waiting for ever.
    battle.window.appendNotice(QStringLiteral("没有连接，不能交出回合"));
    return;
  }
  if (network) handOverTurn(battle, links);
  s.aiMood = battle.random.random(10);
  ++s.aiRecallCounter;
  openQuizWhenDue(battle, links);
  resetTurnActions(s);
  redrawBoard(battle);
  judgeEndOfGame(s, countPresence(s));
  endGameWhenASideIsGone(battle);
  if (s.opponentMode == 0) playComputerTurn(battle);
  runEconomy(battle, links, kRedEconomy);
  ++s.passCount;
  runEconomy(battle, links, kBlueEconomy);
  collectGold(battle);
  const int redSoldiers = soldierCount(s.redRoster);
  const int blueSoldiers = soldierCount(s.blueRoster);
  if (s.opponentMode == 0 && blueSoldiers > 5 && s.passCount % 7 == 0) giveMarchOrders(battle);
  drawStatusLine(battle, redSoldiers, blueSoldiers);
  ++s.year;
  drawYear(battle);
  if (network) sendTurnEnd(battle, links);
}

}  // namespace cizhen
