#include "platform/SoundServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

namespace cizhen {

namespace {

// A connection to a local socket is taken at once or refused; one that would wait (a full
// queue) still has a server behind it.
bool acceptsConnection(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (socket < 0) return false;
  const bool taken =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EAGAIN || errno == EINPROGRESS;
  ::close(socket);
  return taken;
}

// A client.conf line "default-server = ..." names a server this probe does not look for.
bool namesAServer(const QString& configPath) {
  QFile file(configPath);
  if (!QFileInfo(configPath).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  static const QRegularExpression setting(QStringLiteral("^\\s*default-server\\s*="));
  for (int lines = 0; lines < 1000 && !file.atEnd(); ++lines)
    if (setting.match(QString::fromUtf8(file.readLine(4096))).hasMatch()) return true;
  return false;
}

// "unix:/path", "/path", optionally after "{machine id}": a local socket; anything else
// ("tcp:host", a host name) is not.
QString localSocketOf(QString server) {
  if (server.startsWith(QLatin1Char('{'))) server = server.mid(server.indexOf(QLatin1Char('}')) + 1);
  if (server.startsWith(QStringLiteral("unix:"))) server = server.mid(5);
  return server.startsWith(QLatin1Char('/')) ? server : QString();
}

}  // namespace

SoundServerPlaces soundServerPlaces() {
  SoundServerPlaces places;
  places.pulseServer = qEnvironmentVariable("PULSE_SERVER").trimmed();
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) places.sockets.append(runtime + QStringLiteral("/pulse/native"));
  places.sockets << QStringLiteral("/run/pulse/native") << QStringLiteral("/var/run/pulse/native");
  const QString home = QDir::homePath();
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
  places.clientConfigs << qEnvironmentVariable("PULSE_CLIENTCONFIG") << config + QStringLiteral("/pulse/client.conf")
                       << home + QStringLiteral("/.pulse/client.conf") << QStringLiteral("/etc/pulse/client.conf");
  for (const QFileInfo& file : QDir(QStringLiteral("/etc/pulse/client.conf.d")).entryInfoList({QStringLiteral("*.conf")}, QDir::Files))
    places.clientConfigs.append(file.filePath());
  places.canStartServer = QFileInfo(QStringLiteral("/usr/bin/pulseaudio")).isExecutable();
  return places;
}

SoundServer findSoundServer(const SoundServerPlaces& places) {
  QStringList sockets;
  if (!places.pulseServer.isEmpty()) {
    for (const QString& server : places.pulseServer.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
      const QString socket = localSocketOf(server);
      if (socket.isEmpty()) return SoundServer::Unknown;
      sockets.append(socket);
    }
  } else {
    for (const QString& config : places.clientConfigs)
      if (namesAServer(config)) return SoundServer::Unknown;
    sockets = places.sockets;
  }
  for (const QString& socket : sockets)
    if (acceptsConnection(socket)) return SoundServer::Reachable;
  // With PULSE_SERVER set a client goes to no other server and starts none.
  if (places.pulseServer.isEmpty() && places.canStartServer) return SoundServer::Unknown;
  return SoundServer::Missing;
}

}  // namespace cizhen
