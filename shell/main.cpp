#include <QDateTime>
#include <QStyleFactory>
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

int main(int argc, char** argv) {
  const cizhen::CommandLine commandLine = cizhen::parseCommandLine(argc, argv);
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "cizhen: %s\n\n%s", commandLine.error.c_str(), cizhen::kUsage);
    return 2;
  }
  if (commandLine.help) {
    std::fputs(cizhen::kUsage, stdout);
    return 0;
  }

  cizhen::installAudioWarningFilter();
  cizhen::QtNotices notices;
  cizhen::GuardedApplication application(argc, argv, notices);
  cizhen::GuardedApplication::setApplicationName(QStringLiteral("cizhen"));
  cizhen::GuardedApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  cizhen::installFontSubstitutions();

  const auto seed = commandLine.seed.value_or(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  cizhen::SeededRandom random(seed);
  cizhen::QtSoundPlayer sound;
  cizhen::QtFileChooser fileChooser;
  cizhen::SpokenWords voice;
  try {
    cizhen::Program program({notices, random, sound, fileChooser, voice});
    program.show();
    return application.exec();
  } catch (const std::exception& error) {
    notices.errorBox(QString::fromUtf8(error.what()));
    return 1;
  }
}
