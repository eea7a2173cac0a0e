#pragma once
// The game's command line, read after the application object has taken its own options (Qt's
// -platform, -display, -style, -session and the like, which a desktop or a session manager may
// pass): `--seed N` (or `--seed=N`) makes a run reproducible; `--help` and `--version` explain.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace cizhen {

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::uint32_t> seed;
  QString error;  // not empty: the command line could not be read
};

// `arguments` as QCoreApplication::arguments() gives them, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);

// True when the command line only asks for the help or the version, which are printed without
// opening a display.
bool asksOnlyForText(int argc, const char* const* argv);

QString usageText();
QString versionText();

}  // namespace cizhen
