/*
 * Turns the argument list into a CommandLine value; a failure is returned in its `error` text, not
 * printed, so the caller chooses the output and exit code. Reading and the help text build the
 * same Parser. The scan for text-only requests works on raw argv and needs no application object.
 */
#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <cstring>

namespace cizhen {

namespace {

const char* const kVersion = "1.0";

// Built on first use and then shared, so adding the option and looking it up use the same object.
const QCommandLineOption& seedOption() {
  static const QCommandLineOption option(
      QStringLiteral("seed"),
      QStringLiteral("Seeds the game's random source with N (0 to 4294967295), so that the same clicks give the same maps, "
                     "armies and quiz draws. Without it the random source is seeded from the clock."),
      QStringLiteral("N"));
  return option;
}

// One parser for reading and for the help text, so that both always agree.
struct Parser {
  // Must stay the first member: the initialisers of `help` and `version` call it, and members are
  // initialised in order of declaration.
  QCommandLineParser parser;
  QCommandLineOption help = parser.addHelpOption();
  QCommandLineOption version = parser.addVersionOption();
  Parser() {
    parser.setApplicationDescription(QStringLiteral("cizhen 词阵: a strategy board game for learners of English vocabulary."));
    parser.addOption(seedOption());
  }
};

// Parsed as 64 bits so that too large a number is refused, not wrapped: 4294967295 passes,
// 4294967296 gives nullopt.
std::optional<std::uint32_t> parseSeed(const QString& text) {
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok, 10);
  if (!ok || value > 0xffffffffULL || text.startsWith(QLatin1Char('+'))) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  Parser p;
  CommandLine result;
  // parse() reports failure to the caller, where process() would print and exit by itself.
  if (!p.parser.parse(arguments)) {
    result.error = p.parser.errorText();
    return result;
  }
  if (!p.parser.positionalArguments().isEmpty()) {
    result.error = QStringLiteral("unknown argument: ") + p.parser.positionalArguments().front();
    return result;
  }
  result.help = p.parser.isSet(p.help);
  result.version = p.parser.isSet(p.version);
  if (p.parser.isSet(seedOption())) {
    result.seed = parseSeed(p.parser.value(seedOption()));
    if (!result.seed) result.error = QStringLiteral("not a seed: ") + p.parser.value(seedOption());
  }
  return result;
}

// Starts at 1 to skip the program's name. One exact match anywhere is enough, so `--seed 5 --help`
// gives true.
bool asksOnlyForText(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    for (const char* text : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
      if (std::strcmp(argv[i], text) == 0) return true;
  return false;
}

QString usageText() {
  Parser p;
  return p.parser.helpText();
}

QString versionText() { return QStringLiteral("cizhen %1\n").arg(QString::fromLatin1(kVersion)); }

}  // namespace cizhen
