#pragma once
// What the other machine's pass does to this machine's battle: its clicks are replayed through
// the sender's board controller, exactly the path they took there; its turn end gives the turn
// back with its gold and its quiz's promotion; its new unit appears at its arsenal; its map
// (from the first mover only) fills the sites. Every value is checked against the game's
// limits before it is used; a record out of them is dropped whole. What one read dropped is
// told in one line of the window's text box, however much it was, so that a peer sending
// rubbish cannot bury the game under notices.
//
// Then every record is checked against the rules of a pass (PeerTurnRules, ClickRules). The
// other machine's own game never breaks them, so a record that does comes from a peer that
// cheats or plays another game than this one: it is refused with a line saying why, nothing
// of it is carried out, nothing more is read, and the window ends the connection.

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/TurnRecord.h"

namespace cizhen {

class ReceivedTurn final : public TurnReceiver {
 public:
  // `sender`: the side of the machine the records came from.
  ReceivedTurn(BattleContext& battle, Side sender) : battle_(battle), sender_(sender) {}

  void map(const MapRecord& map) override;
  void move(const MoveRecord& move) override;
  void newUnit(const NewUnitRecord& unit) override;
  void turnEnd(const TurnEndRecord& turnEnd) override;
  void chat(const QByteArray& cp936Text) override;
  void dropped(const QString& why) override;
  void endOfRead(qsizetype droppedBytes) override;
  bool wantsMore() const override { return !refusedPeer_; }

  // A record broke the rules: the connection to the peer is to be ended.
  bool refusedPeer() const { return refusedPeer_; }

 private:
  BattleContext& battle_;
  Side sender_;
  void refuse(const QString& what, const QString& why);

  bool refusedPeer_ = false;
  int droppedMessages_ = 0;
  QString firstDropped_;
};

}  // namespace cizhen
