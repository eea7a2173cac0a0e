#include "network/ConnectionControl.h"

#include <QStringList>

#include "battle/BattleState.h"
#include "network/BattleMessages.h"
#include "network/PeerLink.h"
#include "platform/Cp936.h"
#include "platform/Notices.h"
#include "platform/Pause.h"

namespace cizhen {

namespace {

constexpr qsizetype kChatTextLimit = 198;

const char* const kHints[] = {"按on可接收!", "按on可发送!", "on发聊天信息!", "按on可退出!"};

void openServer(BattleContext& battle, ConnectionLinks& links) {
  // An open server is left alone, and a failed opening has already been reported by the socket
  // pair, so neither case adds a notice.
  if (links.sockets.serverActive() || !links.sockets.openServer()) return;
  battle.window.appendNotice(QStringLiteral("打开接收") + battle.state.creationTime);
  const QStringList addresses = links.sockets.localAddresses();
  if (!addresses.isEmpty()) battle.window.appendNotice(QStringLiteral("本机地址: ") + addresses.join(QStringLiteral(", ")));
}

void sendChat(BattleContext& battle, ConnectionLinks& links, QString& addressBox, const QString& playerName) {
  const BattleState& s = battle.state;
  battle.pause.wait(s.sendDelayMs);
  const QByteArray message = chatMessage(addressBox);
  if (s.opponent == Opponent::NetworkSecondMover && !links.peer.isConnected()) {
    // Nobody to send to: the line stays in the box.
    links.notices.errorBox(QStringLiteral("没有连接的对方，聊天信息没有发出。"));
    return;
  }
  if (isNetworkGame(s.opponent) && links.peer.isConnected()) links.peer.send(message);
  battle.window.appendNotice(playerName + QStringLiteral(": 送信给对方!"));
  addressBox.clear();
}

// The two checks are independent: one click closes both sockets if both are active.
void closeSockets(BattleContext& battle, ConnectionLinks& links) {
  if (links.sockets.clientActive()) {
    links.sockets.closeClient();
    battle.window.appendNotice(QStringLiteral("我方退出发信 !"));
  }
  if (links.sockets.serverActive()) {
    links.sockets.closeServer();
    battle.window.appendNotice(QStringLiteral("我方退出接收 !"));
  }
}

}  // namespace

// Walks whole characters until the next would pass the limit. After 197 ASCII letters a two-byte
// character would make 199, so the text stops at 197. With the type letter in front the message is
// at most 199 bytes, the longest the assembler keeps.
QByteArray chatMessage(const QString& text) {
  const QByteArray bytes = toCp936(text);
  qsizetype end = 0;
  while (end < bytes.size()) {
    // A byte from 0x81 on opens a two-byte character: both go, or neither.
    const qsizetype width = static_cast<unsigned char>(bytes[end]) >= 0x81 && end + 1 < bytes.size() ? 2 : 1;
    if (end + width > kChatTextLimit) break;
    end += width;
  }
  return kChatMessage + bytes.left(end);
}

void chooseNextNetAction(BattleContext& battle) {
  BattleState& s = battle.state;
  ++s.netButtonState;
  battle.window.appendNotice(QString::fromUtf8(kHints[((s.netButtonState % 4) + 4) % 4]));
}

void runNetAction(BattleContext& battle, ConnectionLinks& links, QString& addressBox, const QString& playerName) {
  const int action = ((battle.state.netButtonState % 4) + 4) % 4;
  // Against the computer there is nobody to reach, and nobody on the network may reach in.
  if (!isNetworkGame(battle.state.opponent) && (action == 0 || action == 1)) {
    battle.window.appendNotice(QStringLiteral("和电脑下棋，不用连接"));
    return;
  }
  switch (action) {
    case 0: openServer(battle, links); break;
    case 1:
      if (!links.sockets.clientActive()) links.sockets.connectClient(addressBox);
      break;
    case 2: sendChat(battle, links, addressBox, playerName); break;
    default: closeSockets(battle, links); break;
  }
}

}  // namespace cizhen
