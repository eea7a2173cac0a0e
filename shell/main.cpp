/*
 * Answers a pure help or version request with a bare core application and exit code 0; otherwise
 * opens the graphical application, reads the command line, builds the services and runs the
 * program on the event loop. An unreadable command line ends with 2, an exception caught around
 * the program with 1.
 */
#include <QDateTime>
#include <QStyleFactory>
#include <QCoreApplication>
#include <cstdio>

#include "platform/Fonts.h"
#include "platform/GuardedApplication.h"
#include "platform/QtFileChooser.h"
#include "platform/QtNotices.h"
#include "platform/QtSoundPlayer.h"
#include "platform/RandomSource.h"
#include "platform/SpokenWords.h"
#include "shell/CommandLine.h"
#include "shell/Program.h"

namespace {

void print(FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

// --help and --version need no display: they are answered before any window system is opened.
int answerText(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  const cizhen::CommandLine commandLine = cizhen::parseCommandLine(QCoreApplication::arguments());
  // Help wins when both options are given, so the version text needs --version without --help.
  print(stdout, commandLine.version && !commandLine.help ? cizhen::versionText() : cizhen::usageText());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (cizhen::asksOnlyForText(argc, argv)) return answerText(argc, argv);

  cizhen::installAudioWarningFilter();
  cizhen::QtNotices notices;
  cizhen::GuardedApplication application(argc, argv, notices);
  cizhen::GuardedApplication::setApplicationName(QStringLiteral("cizhen"));
  cizhen::GuardedApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  cizhen::installFontSubstitutions();

  // Qt's own options (-platform, -style, -session ...) are taken by the application first.
  const cizhen::CommandLine commandLine = cizhen::parseCommandLine(QCoreApplication::arguments());
  if (!commandLine.error.isEmpty()) {
    print(stderr, QStringLiteral("cizhen: %1\n\n").arg(commandLine.error) + cizhen::usageText());
    return 2;
  }
  // Without --seed, the clock's milliseconds cut to their low 32 bits seed the run, so two starts
  // normally differ.
  const auto seed = commandLine.seed.value_or(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  cizhen::SeededRandom random(seed);
  cizhen::QtSoundPlayer sound;
  cizhen::QtFileChooser fileChooser;
  cizhen::SpokenWords voice;
  // The program is destroyed on leaving this block, before the services declared above it.
  try {
    cizhen::Program program({notices, random, sound, fileChooser, voice});
    program.show();
    return application.exec();
  } catch (const std::exception& error) {
    notices.errorBox(QString::fromUtf8(error.what()));
    return 1;
  }
}
