#pragma once
// The game's voice: words synthesized on a thread of their own and played through a sound
// player of their own, so speaking never waits for the synthesizer and never cuts off a sound
// of the battle. The newest word wins: it cuts off the one being spoken, and a word asked for
// while another is still being made is the only one played.

#include <QHash>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "platform/Voice.h"
#include "platform/sound/QtSoundPlayer.h"

namespace cizhen {

class SpeechSynthesis;

class SpokenWords final : public QObject, public Voice {
  Q_OBJECT
 public:
  SpokenWords();
  ~SpokenWords() override;

  void setEnabled(bool enabled) override { enabled_ = enabled; }
  bool isEnabled() const override { return enabled_; }

  QString speak(const QByteArray& word) override;
  QString takeProblem() override;

 private:
  QString problem();
  void made(quint64 request, const QByteArray& word, const QString& path);

  bool enabled_ = true;
  bool told_ = false;  // the player heard once why nothing is spoken
  std::unique_ptr<SpeechSynthesis> synthesis_;
  QObject* synthesizer_ = nullptr;  // lives on the worker thread
  QThread worker_;
  QTemporaryDir folder_;
  QHash<QByteArray, QString> made_;  // word -> its sound file, made once
  quint64 latest_ = 0;
  QtSoundPlayer player_;
};

}  // namespace cizhen
