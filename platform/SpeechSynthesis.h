#pragma once
// English words spoken by the flite synthesizer, in-process and offline, into the sound file
// the game plays: a RIFF WAVE, 16-bit mono PCM. No daemon, no network and no sound device are
// needed to make one.

#include <QByteArray>

struct cst_voice_struct;

namespace cizhen {

class SpeechSynthesis {
 public:
  SpeechSynthesis();  // loads the voice
  ~SpeechSynthesis();
  SpeechSynthesis(const SpeechSynthesis&) = delete;
  SpeechSynthesis& operator=(const SpeechSynthesis&) = delete;

  bool hasVoice() const { return voice_ != nullptr; }

  // The spoken word as a WAV file; empty without a voice or for text with nothing to say.
  // Only the word's letters, hyphens and apostrophes are read, at most kLongestWord of them,
  // so a word file can never make the synthesizer read anything but a word.
  QByteArray waveOf(const QByteArray& word) const;

  static constexpr int kLongestWord = 40;

 private:
  cst_voice_struct* voice_ = nullptr;
};

}  // namespace cizhen
