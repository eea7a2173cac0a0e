#include "battle/TurnEnd.h"

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPainter.h"
#include "battle/ComputerOpponent.h"
#include "battle/GameEnd.h"
#include "battle/NewGame.h"
#include "battle/NewUnit.h"
#include "battle/PeerTurnRules.h"
#include "battle/Practice.h"
#include "battle/PracticeMatch.h"
#include "battle/RefusalNotices.h"
#include "battle/StatusStrip.h"
#include "battle/TurnEndPainter.h"
#include "battle/WordTable.h"
#include "platform/Cp936.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"

namespace cizhen {

namespace {

// One side's part of the economy: where its units appear and what tells it apart.
struct Economy {
  Side side;
  QPoint arsenal;
  bool restOnlyWithWord;  // blue counts down rest only for slots that hold a unit
};

constexpr Economy kRedEconomy{Side::Red, kRedArsenal, false};
constexpr Economy kBlueEconomy{Side::Blue, kBlueArsenal, true};

void handOverTurn(BattleContext& battle, TurnEndLinks& links) {
  BattleState& s = battle.state;
  s.waitingForOpponent = true;
  if (s.passCount == 0) {
    // The second mover laid only the fixed sites; the map comes with the first pass.
    battle.pause.wait(3);
    links.peer.sendMap(mapRecordOf(s));
    battle.pause.wait(100);
  }
  battle.pause.wait(100);
  links.peer.sendMove(s.outgoingMove);
  battle.pause.wait(100);
}

void openQuizWhenDue(BattleContext& battle, TurnEndLinks& links) {
  const BattleState& s = battle.state;
  const UnitRoster& opponents = s.roster(opposite(localSide(s.opponent)));
  if (quizIsDue(s.passCount) && soldierCount(opponents) >= 1) links.quiz.showQuiz();
}

void resetTurnActions(BattleState& s) {
  s.selection.unitSelected = false;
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
  const bool localIsRed = localSide(battle.state.opponent) == Side::Red;
  showEndOfGame(battle, battle.sound, battle.pause, battle.state.result, localIsRed, practiceEndReason(battle.state),
                [&] { battle.window.requestClose(); });
}

int& goldOf(BattleState& s, Side side) { return side == Side::Red ? s.redGold : s.blueGold; }
int& nextWordOf(BattleState& s, Side side) { return side == Side::Red ? s.nextRedWord : s.nextBlueWord; }
int& slotCursorOf(BattleState& s, Side side) { return side == Side::Red ? s.redSlotCursor : s.blueSlotCursor; }

// The hundreds of a rank count the turns of rest: 212 becomes 112, then 12, and stays there. The
// lower two digits are left as they are.
void countDownRest(UnitRoster& roster, bool onlyWithWord) {
  for (int slot = 0; slot < roster.slotLimit && roster.isSlot(slot); ++slot)
    if (roster.rank[slot] >= 100 && (!onlyWithWord || roster.wordIndex[slot] >= 0)) roster.rank[slot] -= 100;
}

// Counts taken slots, so word 0 counts here though soldierCount leaves it out; a negative word
// index marks a free slot.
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
  for (int tries = 0; tries < limit && !isFreeSlot(roster, cursor); ++tries) cursor = cursor + 1 >= limit ? 0 : cursor + 1;
  return cursor;
}

void raiseUnit(BattleContext& battle, TurnEndLinks& links, const Economy& economy, int price) {
  BattleState& s = battle.state;
  const int word = nextWordOf(s, economy.side);
  goldOf(s, economy.side) -= price;
  const int slot = findFreeSlot(s, economy.side);
  placeNewUnit(s, economy.side, slot, word);
  if (isSentToPeer(s.opponent, economy.side)) {
    battle.pause.wait(s.sendDelayMs);
    links.peer.sendNewUnit({slot, word});
  }
  drawRaisedUnit(battle, economy.side, slot, word);
  economy.side == Side::Red ? advanceRedWord(s) : advanceBlueWord(s);
}

// The unit standing on a cell as the text box names it ("红 autumn"); empty when the cell holds
// no unit or the unit no word.
QString unitNameAt(const BattleContext& battle, QPoint cell) {
  const BattleState& s = battle.state;
  const int unit = s.unitAt(cell);
  if (!isRedUnit(unit) && !isBlueUnit(unit)) return {};
  const Side side = isRedUnit(unit) ? Side::Red : Side::Blue;
  const UnitRoster& roster = s.roster(side);
  const int slot = slotOf(unit);
  const int word = roster.isSlot(slot) ? roster.wordIndex[slot] : -1;
  if (!WordTable::isSlot(word) || battle.words.word[word].isEmpty()) return {};
  return (side == Side::Red ? QStringLiteral("红 ") : QStringLiteral("蓝 ")) + fromCp936(battle.words.word[word]);
}

void runEconomy(BattleContext& battle, TurnEndLinks& links, const Economy& economy) {
  BattleState& s = battle.state;
  UnitRoster& roster = s.roster(economy.side);
  countDownRest(roster, economy.restOnlyWithWord);
  const int inPlay = unitsInPlay(roster);
  const int word = nextWordOf(s, economy.side);
  const int price = unitPrice(WordTable::isSlot(word) ? battle.words.wordLength[word] : 0);
  const bool arsenalFree = arsenalIsFree(s, economy.side);
  // The other machine raises its side's units itself and reports them.
  if (!isRunHere(s.opponent, economy.side)) return;
  // On the practice level the computer raises a unit only on some passes.
  const bool raisesThisPass = economy.side == Side::Blue || computerRaisesThisPass(s);
  if (raisesThisPass && arsenalFree && inPlay < roster.slotLimit && goldOf(s, economy.side) - price >= 0) {
    raiseUnit(battle, links, economy, price);
  } else if (economy.side == localSide(s.opponent)) {
    // The player hears why the pass brought no soldier; the computer's reasons are its own.
    battle.window.appendNotice(
        noNewUnitNotice({arsenalFree, inPlay >= roster.slotLimit, price, goldOf(s, economy.side), unitNameAt(battle, economy.arsenal)}));
  }
  // On the practice level the gold left heals blue's hurt units.
  if (economy.side == Side::Blue) healWithGold(s);
}

void collectGold(BattleContext& battle) {
  BattleState& s = battle.state;
  clearStatusStrip(battle);
  const bool redEarns = isRunHere(s.opponent, Side::Red);
  const bool blueEarns = isRunHere(s.opponent, Side::Blue);
  if (redEarns) s.redGold += siteIncome(s, Side::Red);
  if (blueEarns) s.blueGold += siteIncome(s, Side::Blue);
  s.redGold = std::min(s.redGold, kGoldCap);
  s.blueGold = std::min(s.blueGold, kGoldCap);
}

void sendTurnEnd(BattleContext& battle, TurnEndLinks& links) {
  BattleState& s = battle.state;
  const bool localIsBlue = localSide(s.opponent) == Side::Blue;
  battle.window.setCaption(localIsBlue ? QStringLiteral(" 蓝方等待") : QStringLiteral(" 红方等待"));
  const int gold = localIsBlue ? s.blueGold : s.redGold;
  const int promoted = links.quiz.promotedSlot();
  if (promoted > 0) links.quiz.clearPromotedSlot();
  const TurnEndRecord turnEnd{gold, promoted, static_cast<int>(s.outgoingMove.clicks.size())};
  s.outgoingMove.clicks.clear();
  battle.pause.wait(100);
  links.peer.sendTurnEnd(turnEnd);
  openPeerTurn(s);
}

}  // namespace

int unitPrice(int wordLength) { return std::min(wordLength, kHighestPrice); }

int siteIncome(const BattleState& s, Side side) {
  const int headquarters = side == Side::Red ? kRedHeadquarters : kBlueHeadquarters;
  const int town = side == Side::Red ? kRedTown : kBlueTown;
  int income = 0;
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row) {
      const int kind = kindDigit(s.siteGrid[row][column]);
      income += kind == headquarters || kind == town;
    }
  return income;
}

int soldierCount(const UnitRoster& roster) {
  int count = 0;
  for (int slot = 0; slot < roster.slotLimit && roster.isSlot(slot); ++slot) count += roster.wordIndex[slot] > 0;
  return count;
}

bool gameUnderWay(const BattleState& s) { return s.passCount > 0 || (s.opponent == Opponent::NetworkSecondMover && !s.waitingForOpponent); }

void passTurn(BattleContext& battle, TurnEndLinks& links) {
  BattleState& s = battle.state;
  const bool network = isNetworkGame(s.opponent);
  if (network && s.waitingForOpponent) {
    battle.window.appendNotice(waitingNotice(s));
    return;
  }
  if (network && !links.peer.isConnected()) {
    // Handing the turn to nobody would leave this window waiting for ever.
    battle.window.appendNotice(QStringLiteral("没有连接，不能交出回合"));
    return;
  }
  if (network) handOverTurn(battle, links);
  s.computer.mood = battle.random.random(10);
  ++s.computer.recallCounter;
  openQuizWhenDue(battle, links);
  // After the quiz, which is still the player's to answer.
  if (!network) battle.window.setCaption(QStringLiteral(" 电脑走棋"));
  resetTurnActions(s);
  redrawBoard(battle);
  judgeEndOfGame(s, countPresence(s));
  judgeHeadquartersTaken(s);
  endGameWhenASideIsGone(battle);
  if (!network) playComputerTurn(battle);
  runEconomy(battle, links, kRedEconomy);
  ++s.passCount;
  runEconomy(battle, links, kBlueEconomy);
  collectGold(battle);
  const int redSoldiers = soldierCount(s.redRoster);
  const int blueSoldiers = soldierCount(s.blueRoster);
  if (!network && blueSoldiers > 5 && s.passCount % 7 == 0) giveMarchOrders(battle);
  drawStatusLine(battle, redSoldiers, blueSoldiers);
  if (isPracticeGame(s)) drawPracticeLine(battle);
  ++s.year;
  drawYear(battle);
  if (judgeLastPass(s)) endGameWhenASideIsGone(battle);
  if (network) sendTurnEnd(battle, links);
  // Against the computer the turn comes back at once; a network turn comes with its message.
  if (!network && !s.result.over()) battle.window.setCaption(QStringLiteral(" 轮到你了"));
}

}  // namespace cizhen
