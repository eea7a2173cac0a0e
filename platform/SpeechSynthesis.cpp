/*
 * Reduces a word to its speakable characters, lets flite render them into samples and packs those
 * as WAV bytes. The voice is registered in the constructor and released in the destructor, and a
 * failure on the way yields an empty array.
 */
#include "platform/SpeechSynthesis.h"

#include <flite.h>

#include <mutex>
#include <vector>

#include "platform/WaveFile.h"

extern "C" {
cst_voice* register_cmu_us_slt(const char* voxdir);
void unregister_cmu_us_slt(cst_voice* voice);
}

namespace cizhen {

namespace {

// Other bytes are skipped, not treated as an end: "ab1 c" gives "abc". The limit counts kept
// characters.
QByteArray speakableText(const QByteArray& word) {
  QByteArray text;
  for (char c : word) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter || c == '-' || c == '\'') text.append(c);
    if (text.size() == SpeechSynthesis::kLongestWord) break;
  }
  return text;
}

}  // namespace

SpeechSynthesis::SpeechSynthesis() {
  // flite is initialised once per process, however many objects are made.
  static std::once_flag initialised;
  std::call_once(initialised, [] { flite_init(); });
  voice_ = register_cmu_us_slt(nullptr);
}

SpeechSynthesis::~SpeechSynthesis() {
  if (voice_) unregister_cmu_us_slt(voice_);
}

QByteArray SpeechSynthesis::waveOf(const QByteArray& word) const {
  const QByteArray text = speakableText(word);
  if (!voice_ || text.isEmpty()) return {};
  cst_wave* wave = flite_text_to_wave(text.constData(), voice_);
  if (!wave) return {};
  QByteArray file;
  const int count = cst_wave_num_samples(wave);
  // Anything but mono with at least one sample leaves the result empty; the wave is freed either
  // way.
  if (count > 0 && cst_wave_num_channels(wave) == 1) {
    const std::vector<std::int16_t> samples(cst_wave_samples(wave), cst_wave_samples(wave) + count);
    const std::vector<char> bytes = waveFileBytes(samples, cst_wave_sample_rate(wave));
    file = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  delete_wave(wave);
  return file;
}

}  // namespace cizhen
