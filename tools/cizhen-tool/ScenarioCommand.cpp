/*
 * Reads a whole scenario file as UTF-8, hands it to a ScenarioRunner and prints the lines it
 * returns. Wrong usage gives 2, an unreadable file or a scenario error gives 1.
 */
#include "tools/cizhen-tool/ScenarioCommand.h"

#include <QFile>
#include <cstdio>

#include "tools/scenario/ScenarioRunner.h"

namespace cizhen::tool {

int runScenarioCommand(const QStringList& arguments) {
  if (arguments.size() != 1) {
    std::fputs("usage: cizhen-tool scenario FILE\n", stderr);
    return 2;
  }
  QFile file(arguments.front());
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cizhen-tool: cannot open %s\n", arguments.front().toLocal8Bit().constData());
    return 1;
  }
  ScenarioRunner runner;
  const ScenarioRunner::Result result = runner.run(QString::fromUtf8(file.readAll()));
  // Output comes before the error check, so the lines produced up to a failure are still shown.
  for (const QString& line : result.output) std::printf("%s\n", line.toUtf8().constData());
  if (!result.error.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", arguments.front().toLocal8Bit().constData(), result.error.toUtf8().constData());
    return 1;
  }
  return 0;
}

}  // namespace cizhen::tool
