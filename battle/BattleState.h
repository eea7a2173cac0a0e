#pragma once
// The whole state of one game, held by the battle window: the board, the units of both sides,
// their gold, the counters, the player's selection, the computer opponent's memory and the
// clicks of this turn recorded for the other machine. Plain data: the files of battle/ are the
// rules that change it.

#include <QPoint>
#include <QString>
#include <array>

#include "battle/Opponent.h"
#include "battle/Side.h"
#include "battle/TurnRecord.h"

namespace cizhen {

inline constexpr int kColumns = 11;
inline constexpr int kRows = 15;
inline constexpr int kRedSlots = 50;
inline constexpr int kBlueSlots = 30;
inline constexpr int kGoldCap = 150;  // neither side ever holds more gold

// A side's units, as parallel arrays indexed by slot. Red has 50 slots, blue 30; the arrays
// are sized for red and `capacity` says how many a side really has.
struct UnitRoster {
  explicit UnitRoster(int slots) : capacity(slots) {}

  int capacity;
  std::array<int, kRedSlots> wordIndex{};  // word table slot of the unit's word; -1 an empty slot
  std::array<int, kRedSlots> column{};
  std::array<int, kRedSlots> row{};
  std::array<int, kRedSlots> rank{};         // restTurns * 100 + level * 10 + grade
  std::array<int, kRedSlots> aiOrder{};      // computer only: tens digit march order, units digit attacks
  std::array<int, kRedSlots> turnActions{};  // units digit moves this pass, tens digit attacks this pass
  int slotLimit = 0;                         // loops over the roster run from slot 0 to slotLimit - 1
  std::array<float, kRedSlots> health{};     // 100 full; 0 or less dead

  bool isSlot(int slot) const { return slot >= 0 && slot < capacity; }
};

// How a game ended: the pass that finds a side with no site and no unit in sight says so.
// Both sides can go in the same pass.
struct GameResult {
  bool redGone = false;
  bool blueGone = false;
  bool over() const { return redGone || blueGone; }
};

// What a click on the board does next: select a unit, or with a unit selected move or attack.
enum class ClickState {
  Idle = 0,
  UnitSelected = 1,  // the next click may move the selected unit or let it attack
  JustAttacked = 2,  // the selected unit has just attacked: the next click starts afresh
};

// The unit the player has picked on the board, by either side's controller.
struct Selection {
  bool unitSelected = false;
  QPoint cell;    // column, row; (-1, -1) at the start of a game. The computer's attacks set it too.
  QPoint origin;  // the top-left pixel of the cell a select or a move left the unit on
  ClickState clickState = ClickState::Idle;
};

// What the computer opponent carries from one unit and one pass to the next.
struct ComputerMemory {
  QPoint target;      // the cell the marching units make for
  QPoint remembered;  // the first blue unit seen on a pass whose recall counter stood at 1
  int mood = 0;       // drawn from 0 to 9 at every pass: below 3 the march goes for blue's headquarters
  int recallCounter = 0;
  // A game that cannot end: passes in a row after which blue had no unit on the board and red
  // had taken nothing; past a limit, or in a game that has run very long, red goes after blue's
  // last sites.
  int stalledPasses = 0;
  bool besieging = false;
};

// The other machine's turn as this machine has received it so far. Its messages are checked
// against these counts, so that one pass brings no more than one pass can.
struct PeerTurn {
  bool open = false;      // this machine's turn end has gone and the other machine's has not come
  int moves = 0;          // move messages of the open turn
  int newUnits = 0;       // new units of the open turn
  bool mapTaken = false;  // the map of the game's first pass has come
  int turnEnds = 0;       // turn ends carried out in the whole game
};

struct BattleState {
  QString creationTime;
  Opponent opponent = Opponent::Computer;
  int netButtonState = 0;
  bool waitingForOpponent = false;
  int sendDelayMs = 0;
  // The local clicks of this turn that the other machine replays: the move sent at the pass.
  MoveRecord outgoingMove;
  PeerTurn peerTurn;
  int difficulty = 1;            // 1 to 3: the size of the computer's first army; 0 the practice level
  int practiceAnswersGiven = 0;  // practice level: more-questions answers since the quiz opened
  int blueWordDirection = 0;     // below 5 blue words count up, else down
  ComputerMemory computer;
  int year = 0;
  UnitRoster redRoster{kRedSlots};
  UnitRoster blueRoster{kBlueSlots};
  // 16 rows by 12 columns, indexed [row][column]; row 15 and column 11 are never used.
  std::array<std::array<int, 12>, 16> siteGrid{};
  std::array<std::array<int, 12>, 16> unitGrid{};
  Selection selection;
  int passCount = 0;
  int nextRedWord = 0;
  int nextBlueWord = 0;
  bool mapReady = false;  // once the game's map is laid
  int redSlotCursor = 0, blueSlotCursor = 0;
  int redGold = 0, blueGold = 0;
  GameResult result;

  UnitRoster& roster(Side side) { return side == Side::Red ? redRoster : blueRoster; }
  const UnitRoster& roster(Side side) const { return side == Side::Red ? redRoster : blueRoster; }
  int& unitAt(QPoint cell) { return unitGrid[cell.y()][cell.x()]; }
  int unitAt(QPoint cell) const { return unitGrid[cell.y()][cell.x()]; }
  int& siteAt(QPoint cell) { return siteGrid[cell.y()][cell.x()]; }
  int siteAt(QPoint cell) const { return siteGrid[cell.y()][cell.x()]; }
};

}  // namespace cizhen
