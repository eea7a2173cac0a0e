// The sound server is looked for without the sound module: a socket that takes a connection,
// one that refuses, servers this probe cannot judge.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cstring>

#include "platform/SoundServer.h"
#include "support/TempFolder.h"

namespace cizhen {
namespace {

// A socket of the test's own that listens, and one whose server has gone (its file stays).
class SoundServerTest : public ::testing::Test {
 protected:
  // Binding gives each socket its file in the folder. The kernel completes a connection to a
  // listening socket out of its backlog, so the probe can connect without an accept() here, and
  // the test needs no second thread.
  SoundServerTest() {
    listening = bound(folder.file(QStringLiteral("listening")));
    ::listen(listening, 1);
    ::close(bound(folder.file(QStringLiteral("gone"))));
  }
  ~SoundServerTest() override { ::close(listening); }
  static int bound(const QString& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The copy leaves out the terminating NUL, which the zeroed address supplies, so the encoded
    // path has to be shorter than sun_path.
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    // EXPECT, since an ASSERT returns without a value and would not compile in a function that
    // returns int.
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path.toStdString();
    return socket;
  }
  // Within the class this name hides the system call, which is why bound() has to write ::socket.
  QString socket(const char* name) const { return folder.file(QString::fromLatin1(name)); }

  testing::TempFolder folder;
  int listening = -1;
};

TEST_F(SoundServerTest, FoundOnlyWhereASocketTakesTheConnection) {
  // The space before the key and those around "=" are part of the case: the setting must be found
  // in spite of them.
  const QString configNamingAServer = folder.write(QStringLiteral("client.conf"), "; a comment\n default-server = tcp:music\n");
  // Here the same setting stands behind a ";", so this file names no server and leaves the verdict
  // to the sockets.
  const QString plainConfig = folder.write(QStringLiteral("plain.conf"), "; default-server = tcp:music\nautospawn = no\n");
  // Places hold, in order, the PULSE_SERVER text, the usual sockets, the client.conf files and
  // whether a server is started on demand. A PULSE_SERVER text outranks the rest: on /nonexistent
  // the result is Missing, though a usual socket listens and the last flag is true. Without one, a
  // setting in the second client.conf is enough for Unknown.
  const struct {
    const char* name;
    SoundServerPlaces places;
    SoundServer found;
  } cases[] = {
      {"usual socket listening", {{}, {socket("gone"), socket("listening")}, {plainConfig}, false}, SoundServer::Reachable},
      {"usual sockets gone or missing", {{}, {socket("gone"), socket("missing")}, {plainConfig}, false}, SoundServer::Missing},
      {"PULSE_SERVER on a listening socket", {"unix:" + socket("listening"), {socket("gone")}, {}, false}, SoundServer::Reachable},
      {"PULSE_SERVER as a bare path", {"{0123abc}" + socket("listening"), {}, {}, false}, SoundServer::Reachable},
      {"PULSE_SERVER on nothing", {QStringLiteral("unix:/nonexistent"), {socket("listening")}, {}, true}, SoundServer::Missing},
      {"PULSE_SERVER over TCP", {"unix:" + socket("gone") + " tcp:localhost:4713", {}, {}, false}, SoundServer::Unknown},
      {"a client.conf naming a server", {{}, {socket("gone")}, {plainConfig, configNamingAServer}, false}, SoundServer::Unknown},
      {"a server started on demand", {{}, {socket("gone")}, {}, true}, SoundServer::Unknown},
  };
  for (const auto& entry : cases) EXPECT_EQ(findSoundServer(entry.places), entry.found) << entry.name;
}

}  // namespace
}  // namespace cizhen
