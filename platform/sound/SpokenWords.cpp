/*
 * Synthesizes a word into a wave file on a worker thread and plays it from the object's own
 * thread. A finished file's path is remembered by word, so a repeated word skips the synthesis.
 */
#include "platform/sound/SpokenWords.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>

#include "platform/SpeechSynthesis.h"

namespace cizhen {

SpokenWords::SpokenWords() : synthesis_(std::make_unique<SpeechSynthesis>()) {
  synthesizer_ = new QObject;
  // Calls queued to this object run on the worker; it has no parent, since an object with one
  // cannot change threads.
  synthesizer_->moveToThread(&worker_);
  connect(&worker_, &QThread::finished, synthesizer_, &QObject::deleteLater);
  worker_.start();
}

SpokenWords::~SpokenWords() {
  worker_.quit();
  // A synthesis under way still uses the members, so they must outlive the thread.
  worker_.wait();
}

QString SpokenWords::problem() {
  if (!synthesis_->hasVoice()) return QStringLiteral("没有英语语音，不能读单词");
  if (QMediaDevices::audioOutputs().isEmpty()) return QString::fromUtf8(kNoSoundDevice);
  if (!folder_.isValid()) return QStringLiteral("没有地方放声音文件，不能读单词");
  return {};
}

QString SpokenWords::takeProblem() {
  const QString why = problem();
  if (why.isEmpty() || told_) return {};
  told_ = true;
  return why;
}

QString SpokenWords::speak(const QByteArray& word) {
  if (!enabled_ || word.isEmpty()) return {};
  if (!problem().isEmpty()) return takeProblem();
  // Counted for remembered words too, so a slower earlier one stays silent: if request 1 finishes
  // after request 2 was made, its file is kept but 1 != 2 and it is not played.
  const quint64 request = ++latest_;
  if (const auto known = made_.constFind(word); known != made_.constEnd()) {
    player_.playFile(*known);
    return {};
  }
  const QString path = folder_.filePath(QStringLiteral("word-%1.wav").arg(request));
  SpeechSynthesis* synthesis = synthesis_.get();
  // Made on the worker; the result comes back to this thread as a queued call.
  QMetaObject::invokeMethod(
      synthesizer_,
      [this, synthesis, request, word, path] {
        QFile file(path);
        const QByteArray wave = synthesis->waveOf(word);
        const bool written = !wave.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size();
        file.close();
        QMetaObject::invokeMethod(
            this, [this, request, word, path, written] { made(request, word, written ? path : QString()); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
  return {};
}

void SpokenWords::made(quint64 request, const QByteArray& word, const QString& path) {
  // Synthesis or writing failed; nothing is remembered, so the next request for the word tries
  // again.
  if (path.isEmpty()) return;
  made_.insert(word, path);
  if (request == latest_ && enabled_) player_.playFile(path);
}

}  // namespace cizhen
