// cizhen-tool: commands for people who prepare word lists, and for checking the game's rules
// from outside its windows.

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "platform/Fonts.h"
#include "tools/cizhen-tool/ConvertCommand.h"
#include "tools/cizhen-tool/SayCommand.h"
#include "tools/cizhen-tool/ScenarioCommand.h"
#include "tools/cizhen-tool/SimulateCommand.h"
#include "tools/cizhen-tool/StudyCommand.h"
#include "tools/cizhen-tool/WordsCommand.h"

namespace {
// Shown for --help, for a call without arguments and after an unknown command. The words, convert,
// simulate and study commands have usage texts of their own for wrong arguments, so a changed
// option has to be changed in both places.
const char* const kUsage =
    "usage: cizhen-tool COMMAND ...\n"
    "\n"
    "commands:\n"
    "  words [--start N] [--hard] [--save] [--font-choice F] FILE\n"
    "      import a word file as the word-list window does and print its text boxes and table;\n"
    "      --start 0 is list mode, where --save writes the side files beside FILE;\n"
    "      FILE may also be a KVTML file, an Anki package, a JSON dictionary, a CSV or a TSV file\n"
    "  convert IN OUT.txt\n"
    "      write any word file that words reads as a list of the game's own, in GB2312\n"
    "  say WORD --wav FILE\n"
    "      write what the game speaks for WORD as a WAV file\n"
    "  scenario FILE\n"
    "      play a scenario (a board, clicks and passes; see docs/scenario.md) and print the result\n"
    "  simulate --games N [--seed S] [--difficulty D] [--passes P] [--player random|tactical|greedy|forward|defensive]\n"
    "           [--quiz-right PERCENT] [--more-questions K] [--words FILE]\n"
    "      play whole games against the computer and print how they ended\n"
    "  study next --list FILE [--today YYYY-MM-DD] [--seed N]\n"
    "      print the 50 words a game against the computer takes with 按记忆选词 on\n"
    "  study answer --list FILE --word WORD --right|--wrong [--today YYYY-MM-DD]\n"
    "      record a quiz answer in the review record, as the quiz does\n"
    "  study show --list FILE\n"
    "      print each word of the list with its stability, difficulty and due day\n"
    "  study stats --list FILE [--today YYYY-MM-DD]\n"
    "      print the counts of the progress window: new, learning, known and due words\n"
    "\n"
    "cizhen-tool --help shows this text.\n";

// Qt's note that it made up a runtime folder is no answer to any command: it is kept off the
// output, and every other message passes.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Matched by its beginning only, because the message goes on with the folder that Qt chose.
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  // An installed handler replaces Qt's own printing, so what is not written here is lost.
  // qFormatLogMessage keeps the usual message pattern, including one set through
  // QT_MESSAGE_PATTERN.
  std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
}
}  // namespace

int main(int argc, char** argv) {
  // Battles draw on a canvas, which needs fonts but never a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The handler and the platform setting above must both come before the QGuiApplication, which
  // picks its platform and may already send messages while it is built. The 0 passed to setenv
  // keeps a QT_QPA_PLATFORM that the caller has set.
  qInstallMessageHandler(quietMessages);
  QGuiApplication application(argc, argv);
  cizhen::installFontSubstitutions();
  // Taken from Qt rather than argv, after the application has removed the options that it handles
  // itself. mid(1) drops the program's name.
  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty() || arguments.front() == QLatin1String("--help")) {
    // Asked for, the text is the answer and goes to stdout with exit code 0; a call without
    // arguments is a mistake, so it goes to stderr with 2.
    std::fputs(kUsage, arguments.isEmpty() ? stderr : stdout);
    return arguments.isEmpty() ? 2 : 0;
  }
  // Removes the name from the list, so a command sees only what follows it: study next --list F
  // hands runStudyCommand the three arguments next, --list and F. What the command returns becomes
  // the exit code.
  const QString command = arguments.takeFirst();
  if (command == QLatin1String("words")) return cizhen::tool::runWordsCommand(arguments);
  if (command == QLatin1String("convert")) return cizhen::tool::runConvertCommand(arguments);
  if (command == QLatin1String("say")) return cizhen::tool::runSayCommand(arguments);
  if (command == QLatin1String("scenario")) return cizhen::tool::runScenarioCommand(arguments);
  if (command == QLatin1String("simulate")) return cizhen::tool::runSimulateCommand(arguments);
  if (command == QLatin1String("study")) return cizhen::tool::runStudyCommand(arguments);
  // Exit code 2 here as well, the same as the commands give for wrong arguments.
  std::fprintf(stderr, "cizhen-tool: unknown command %s\n\n%s", command.toLocal8Bit().constData(), kUsage);
  return 2;
}
