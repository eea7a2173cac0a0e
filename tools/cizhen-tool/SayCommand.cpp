/*
 * Turns one word into a WAV file: the arguments are checked first, then the voice, then the sound,
 * and the output file is touched last. It returns 2 for wrong usage, 1 when there is no voice, no
 * sound or no way to write, and 0 on success.
 */
#include "tools/cizhen-tool/SayCommand.h"

#include <QSaveFile>
#include <cstdio>

#include "platform/SpeechSynthesis.h"

namespace cizhen::tool {

namespace {
const char* const kSayUsage = "usage: cizhen-tool say WORD --wav FILE\n";
}

int runSayCommand(const QStringList& arguments) {
  QString word, wav;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    // A trailing --wav, a second word or an unknown option reaches the last branch, which empties
    // both names and ends the loop, so the usage text follows.
    if (arguments[i] == QLatin1String("--wav") && i + 1 < arguments.size())
      wav = arguments[++i];
    else if (!arguments[i].startsWith(QLatin1String("--")) && word.isEmpty())
      word = arguments[i];
    else
      word.clear(), wav.clear(), i = arguments.size();
  }
  if (word.isEmpty() || wav.isEmpty()) {
    std::fputs(kSayUsage, stderr);
    return 2;
  }
  const SpeechSynthesis synthesis;
  if (!synthesis.hasVoice()) {
    std::fputs("cizhen-tool say: no English voice could be loaded\n", stderr);
    return 1;
  }
  const QByteArray wave = synthesis.waveOf(word.toLatin1());
  if (wave.isEmpty()) {
    std::fprintf(stderr, "cizhen-tool say: nothing to say for \"%s\"\n", word.toLocal8Bit().constData());
    return 1;
  }
  // QSaveFile replaces the target at commit(), so a failed write leaves an existing file as it
  // was.
  QSaveFile file(wav);
  if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size() || !file.commit()) {
    std::fprintf(stderr, "cizhen-tool say: cannot write %s\n", wav.toLocal8Bit().constData());
    return 1;
  }
  std::printf("%s: %lld bytes\n", wav.toLocal8Bit().constData(), static_cast<long long>(wave.size()));
  return 0;
}

}  // namespace cizhen::tool
