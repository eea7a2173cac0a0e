#pragma once
// The turn end's records, sent to the other machine as battle messages.

#include "battle/TurnRecord.h"
#include "network/PeerLink.h"

namespace cizhen {

class MessageSender final : public TurnSender {
 public:
  explicit MessageSender(PeerLink& peer) : peer_(peer) {}

  bool isConnected() const override { return peer_.isConnected(); }
  void sendMap(const MapRecord& map) override;
  void sendMove(const MoveRecord& move) override;
  void sendNewUnit(const NewUnitRecord& unit) override;
  void sendTurnEnd(const TurnEndRecord& turnEnd) override;

 private:
  PeerLink& peer_;
};

}  // namespace cizhen
