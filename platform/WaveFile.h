#pragma once
// Sound files in the plainest form every player reads: RIFF WAVE, PCM, 16-bit, mono.

#include <QString>
#include <cstdint>
#include <vector>

namespace cizhen {

// The whole file: the canonical 44-byte header, then the samples, little-endian.
std::vector<char> waveFileBytes(const std::vector<std::int16_t>& samples, int sampleRate);

// Writes the file at `path` in one piece, so that a failed run leaves no half-written sound
// behind; false if it could not be written.
bool writeWaveFile(const QString& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace cizhen
