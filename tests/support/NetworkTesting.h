#pragma once
// Helpers for tests that talk over real sockets, on 127.0.0.1 only.

#include <QTcpServer>
#include <QTest>

namespace cizhen::testing {

// A port nobody listens on at the moment.
inline quint16 freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// Runs the event loop until `done` holds, for at most about two seconds.
template <class Condition>
bool waitFor(Condition done) {
  for (int i = 0; i < 200 && !done(); ++i) QTest::qWait(10);
  return done();
}

}  // namespace cizhen::testing
