/*
 * Turns a socket error code into a fixed Chinese sentence by one stateless switch; TcpLink puts
 * the result in an error box when connecting or listening fails.
 */
#include "network/tcp/SocketErrors.h"

namespace cizhen {

QString socketErrorNotice(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QStringLiteral("对方还没有按 on 打开接收。请对方先按 on，再按 on 连接。");
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::SocketTimeoutError:
      return QStringLiteral("地址不通：请看地址写对了没有（对方窗口里的“本机地址”），两台机器是否在同一个网络里。");
    case QAbstractSocket::RemoteHostClosedError: return QStringLiteral("对方关掉了连接。");
    case QAbstractSocket::AddressInUseError: return QStringLiteral("端口已被别的程序占用，请关掉它（也许是另一个词阵）再试。");
    case QAbstractSocket::SocketAccessError: return QStringLiteral("没有使用网络的权限。");
    case QAbstractSocket::SocketResourceError: return QStringLiteral("机器上打开的连接太多了，请关掉一些程序再试。");
    // Codes without a text of their own still show their number, so a report can be traced:
    // UnknownSocketError, -1, gives （-1）.
    default: return QStringLiteral("网络出错（%1），请断开连接后再试。").arg(static_cast<int>(error));
  }
}

}  // namespace cizhen
