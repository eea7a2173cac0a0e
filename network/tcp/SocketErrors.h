#pragma once
// What a socket's failure means to the player, in Chinese and with what to do about it: Qt's
// own texts are English ("Connection refused") and speak of sockets.

#include <QAbstractSocket>
#include <QString>

namespace cizhen {

QString socketErrorNotice(QAbstractSocket::SocketError error);

}  // namespace cizhen
