#pragma once
// The whole state of one game, held by the battle window: the board, the units of both sides,
// their gold, the counters, the selection, the computer opponent's working fields, the message
// texts exchanged with the other machine. Plain data: the files of battle/ are the rules that
// change it.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <array>

namespace cizhen {

enum class Side { Red = 1, Blue = 2 };

inline constexpr int kColumns = 11;
inline constexpr int kRows = 15;
inline constexpr int kRedSlots = 50;
inline constexpr int kBlueSlots = 30;
inline constexpr int kGoldCap = 150;  // neither side ever holds more gold
// A move message holds "a", its length byte and at most 44 clicks of two bytes: its recorded
// length never passes 90.
inline constexpr int kMoveTextLimit = 2 + 2 * 44;
// The move text holds its numbers (length, columns, rows) + 5, as they go on the wire.
inline constexpr int kMoveTextOffset = 5;

// A side's units, as parallel arrays indexed by slot. Red has 50 slots, blue 30; the arrays
// are sized for red and `capacity` says how many a side really has.
struct UnitRoster {
  explicit UnitRoster(int slots) : capacity(slots) {}

  int capacity;
  std::array<int, kRedSlots> wordIndex{};    // word table slot of the unit's word; -1 an empty slot
  std::array<int, kRedSlots> column{};
  std::array<int, kRedSlots> row{};
  std::array<int, kRedSlots> rank{};         // restTurns * 100 + level * 10 + grade
  std::array<int, kRedSlots> aiOrder{};      // computer only: tens digit march order, units digit attacks
  std::array<int, kRedSlots> turnActions{};  // units digit moves this pass, tens digit attacks this pass
  int slotLimit = 0;                          // loops over the roster run from slot 0 to slotLimit - 1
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

struct BattleState {
  QByteArray sendText;  // the last chat message sent, at most 199 bytes
  std::array<char, kMoveTextLimit + 2> moveText{};  // "a", the length byte, then one (column + 5, row + 5) pair per click
  QString creationTime;
  int opponentMode = 0;     // 0 the computer plays red; 1 network, we are blue; 2 network, we are red
  int netButtonState = 0;
  int turnPhase = 0;
  int waitingForOpponent = 0;
  int sendDelayMs = 0;
  int moveTextLength = 0;
  std::array<int, 90> remoteMoveValues{};
  int difficulty = 1;  // 1 to 3: the size of the computer's first army; 0 the practice level
  int practiceAnswersPaid = 0;  // practice level: right answers paid since the quiz opened
  int aiTargetRow = 0, aiTargetColumn = 0;
  int blueWordDirection = 0;  // below 5 blue words count up, else down
  int aiRecallCounter = 0;
  // A game against the computer that cannot end: passes in a row after which blue had no unit
  // on the board and red had taken nothing; past a limit red goes after blue's last sites.
  int aiStalledPasses = 0;
  bool aiBesieging = false;
  int year = 0;
  UnitRoster redRoster{kRedSlots};
  UnitRoster blueRoster{kBlueSlots};
  // 16 rows by 12 columns, indexed [row][column]; row 15 and column 11 are never used.
  std::array<std::array<int, 12>, 16> siteGrid{};
  std::array<std::array<int, 12>, 16> unitGrid{};
  int unitSelected = 0;
  int selectedX = 0, selectedY = 0;
  int selectedColumn = 0, selectedRow = 0;
  int aiUnitX = 0, aiUnitY = 0;
  int aiUnitColumn = 0, aiUnitRow = 0;
  int aiRememberedColumn = 0, aiRememberedRow = 0;
  int aiMood = 0;
  int clickState = 0;  // 0 idle, 1 a unit is selected, 2 the selected unit has just attacked
  int passCount = 0;
  int nextRedWord = 0;
  int nextBlueWord = 0;
  int mapReady = 0;  // 1 once the game's map is laid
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
