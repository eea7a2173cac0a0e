#pragma once
// The battle's side of the connection to the other machine: what the turn end needs to hand a
// turn over. The network code joins it to the sockets.

#include <QByteArray>

namespace cizhen {

class PeerLink {
 public:
  virtual ~PeerLink() = default;
  virtual bool isConnected() const = 0;
  virtual void send(const QByteArray& message) = 0;
};

// No connection at all: a game against the computer, or before "net"/"on".
class NoPeer final : public PeerLink {
 public:
  bool isConnected() const override { return false; }
  void send(const QByteArray&) override {}
};

}  // namespace cizhen
