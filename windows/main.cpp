#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/Fonts.h"
#include "platform/RandomSource.h"
#include "platform/qt/ChineseTranslations.h"
#include "platform/qt/FirstPaintReport.h"
#include "platform/qt/GameStyle.h"
#include "platform/qt/GuardedApplication.h"
#include "platform/qt/LoadedOnFirstSound.h"
#include "platform/qt/QtFileChooser.h"
#include "platform/qt/QtNotices.h"
#include "shell/CommandLine.h"
#include "windows/Program.h"

namespace {

void print(FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

// --help and --version need no display: they are answered before any window system is opened.
int answerText(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  const cizhen::CommandLine commandLine = cizhen::parseCommandLine(QCoreApplication::arguments());
  print(stdout, commandLine.version && !commandLine.help ? cizhen::versionText() : cizhen::usageText());
  return 0;
}

// CIZHEN_TEST_PORT=N, a setting for tests only: network games open their server on and connect
// to TCP port N instead of the game's own port 2080, so that a test of two games on one machine
// neither needs 2080 free nor takes it from a game in play or from another test run. Unset, the
// game uses 2080; a value that is no port number (1 to 65535) stops the program.
std::optional<std::uint16_t> testPortFromEnvironment(QString& error) {
  if (!qEnvironmentVariableIsSet("CIZHEN_TEST_PORT")) return std::nullopt;
  const QString text = qEnvironmentVariable("CIZHEN_TEST_PORT");
  bool isNumber = false;
  const int port = text.toInt(&isNumber);
  if (!isNumber || port < 1 || port > 65535) {
    error = QStringLiteral("CIZHEN_TEST_PORT is not a port number: %1").arg(text);
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(port);
}

// CIZHEN_TODAY=YYYY-MM-DD, a setting for tests only: the learner's day is that date instead of
// the clock's, so that the answers a whole-window test gives fall on a known day and the
// progress window's charts are the same on every run. A value that is no date stops the program.
std::optional<QDate> testTodayFromEnvironment(QString& error) {
  if (!qEnvironmentVariableIsSet("CIZHEN_TODAY")) return std::nullopt;
  const QString text = qEnvironmentVariable("CIZHEN_TODAY");
  const QDate day = QDate::fromString(text, Qt::ISODate);
  if (!day.isValid()) {
    error = QStringLiteral("CIZHEN_TODAY is not a date (YYYY-MM-DD): %1").arg(text);
    return std::nullopt;
  }
  return day;
}

}  // namespace

int main(int argc, char** argv) {
  if (cizhen::asksOnlyForText(argc, argv)) return answerText(argc, argv);

  cizhen::installAudioWarningFilter();
  cizhen::QtNotices notices;
  cizhen::GuardedApplication application(argc, argv, notices);
  cizhen::GuardedApplication::setApplicationName(QStringLiteral("cizhen"));
  cizhen::GuardedApplication::setStyle(new cizhen::GameStyle);
  cizhen::installFontSubstitutions();
  cizhen::reportFirstPaintIfAsked(application);
  cizhen::installChineseTranslations(application);

  // Qt's own options (-platform, -style, -session ...) are taken by the application first.
  const cizhen::CommandLine commandLine = cizhen::parseCommandLine(QCoreApplication::arguments());
  if (!commandLine.error.isEmpty()) {
    print(stderr, QStringLiteral("cizhen: %1\n\n").arg(commandLine.error) + cizhen::usageText());
    return 2;
  }
  QString settingError;
  const std::optional<std::uint16_t> testPort = testPortFromEnvironment(settingError);
  const std::optional<QDate> testToday = settingError.isEmpty() ? testTodayFromEnvironment(settingError) : std::nullopt;
  if (!settingError.isEmpty()) {
    print(stderr, QStringLiteral("cizhen: %1\n").arg(settingError));
    return 2;
  }
  const auto seed = commandLine.seed.value_or(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  cizhen::SeededRandom random(seed);
  cizhen::SoundModuleLoader soundModule;
  cizhen::ModuleSoundPlayer sound(soundModule);
  cizhen::QtFileChooser fileChooser;
  cizhen::ModuleVoice voice(soundModule);
  try {
    cizhen::Program program({notices, random, sound, fileChooser, voice, testPort, testToday});
    program.show();
    return application.exec();
  } catch (const std::exception& error) {
    notices.errorBox(QString::fromUtf8(error.what()));
    return 1;
  }
}
