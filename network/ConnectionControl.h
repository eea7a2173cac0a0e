#pragma once
// "net" and "on": the player opens and closes the connection to the other machine and sends
// chat lines. "net" chooses what the next "on" does, by its click count mod 4: open the server,
// connect the client, send the chat line, close what is open.

#include <QString>

#include "battle/BattleContext.h"

namespace cizhen {

class Notices;
class PeerLink;

// The two sockets of the battle window, as the buttons see them.
class SocketPair {
 public:
  virtual ~SocketPair() = default;
  virtual bool serverActive() const = 0;
  virtual bool clientActive() const = 0;
  // Reports its own failures (port in use, a bad address) in the standard error box.
  virtual bool openServer() = 0;
  virtual void connectClient(const QString& dottedAddress) = 0;
  virtual void closeClient() = 0;
  virtual void closeServer() = 0;
  // This machine's IPv4 addresses on the local network, for the other player to type.
  virtual QStringList localAddresses() const = 0;
};

struct ConnectionLinks {
  SocketPair& sockets;
  PeerLink& peer;
  Notices& notices;
};

// The chat text as sent: CP936, at most 198 bytes, never cut inside a Chinese character.
QByteArray chatMessage(const QString& text);

// "net": the next network action is chosen, and a line says what "on" now does.
void chooseNextNetAction(BattleContext& battle);

// "on": the chosen network action is run. `addressBox` is the text of the address box: the
// address to connect to, and the chat line, which is emptied once sent. `playerName` heads the
// notice of a chat line sent.
void runNetAction(BattleContext& battle, ConnectionLinks& links, QString& addressBox, const QString& playerName);

}  // namespace cizhen
