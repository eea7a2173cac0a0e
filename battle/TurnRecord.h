#pragma once
// The turn record: what one machine tells the other about a pass, as plain game values
// (columns, rows, slots, codes, gold; no offset bytes). The turn end fills it in and hands it
// to a TurnSender; the network code turns it into bytes and, on the other machine, back into
// a record for a TurnReceiver, which carries it out on that machine's battle.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <cstddef>
#include <vector>

namespace cizhen {

struct BattleState;

struct MapSite {
  int column = 0;
  int row = 0;
  int code = 0;
};
// The sites of the board, column by column and within a column row by row.
struct MapRecord {
  std::vector<MapSite> sites;
};

// The board clicks of one turn that the other machine replays, in the order they were made.
struct MoveRecord {
  std::vector<QPoint> clicks;  // column, row
};

// A turn holds at most this many recorded clicks: a move message has room for no more.
inline constexpr std::size_t kMaxTurnClicks = 44;

// The length of the move message that carries `clicks` clicks, as the notices of the battle
// window count it ("sendt="): its type byte, its length byte and two bytes a click.
inline constexpr int moveLength(std::size_t clicks) { return 2 + 2 * static_cast<int>(clicks); }

struct NewUnitRecord {
  int slot = 0;
  int wordIndex = 0;
};

struct TurnEndRecord {
  int gold = 0;
  int promotedSlot = 0;  // 1 + the slot of the unit the quiz promoted this pass; 0 for none
  int moveClicks = 0;    // the number of clicks of the turn's move, said once more
};

// Every cell with a site above 0.
MapRecord mapRecordOf(const BattleState& state);

// The other machine as the turn end hands a pass over to it.
class TurnSender {
 public:
  virtual ~TurnSender() = default;
  virtual bool isConnected() const = 0;
  virtual void sendMap(const MapRecord& map) = 0;
  virtual void sendMove(const MoveRecord& move) = 0;
  virtual void sendNewUnit(const NewUnitRecord& unit) = 0;
  virtual void sendTurnEnd(const TurnEndRecord& turnEnd) = 0;
};

// Nobody to hand a turn to: a game against the computer.
class NoSender final : public TurnSender {
 public:
  bool isConnected() const override { return false; }
  void sendMap(const MapRecord&) override {}
  void sendMove(const MoveRecord&) override {}
  void sendNewUnit(const NewUnitRecord&) override {}
  void sendTurnEnd(const TurnEndRecord&) override {}
};

// What arrives from the other machine, once its bytes have been read.
class TurnReceiver {
 public:
  virtual ~TurnReceiver() = default;
  virtual void map(const MapRecord& map) = 0;
  virtual void move(const MoveRecord& move) = 0;
  virtual void newUnit(const NewUnitRecord& unit) = 0;
  virtual void turnEnd(const TurnEndRecord& turnEnd) = 0;
  virtual void chat(const QByteArray& cp936Text) = 0;
  // A message that could not be read is dropped whole; this says what it was.
  virtual void dropped(const QString& why) = 0;
  // One read has been taken in; `droppedBytes` of it began no message or belonged to one
  // that was dropped.
  virtual void endOfRead(qsizetype droppedBytes) { (void)droppedBytes; }
  // False once the receiver has refused the peer: what else has arrived is not read.
  virtual bool wantsMore() const { return true; }
};

}  // namespace cizhen
