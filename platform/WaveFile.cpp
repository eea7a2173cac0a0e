/*
 * Builds a 16-bit mono PCM sound file in memory and saves it. Header fields and samples go through
 * the same little-endian helpers, so the bytes do not depend on the host's byte order. Saving
 * first builds the whole file, then hands it to QSaveFile.
 */
#include "platform/WaveFile.h"

#include <QIODevice>
#include <QSaveFile>

namespace cizhen {

namespace {

void putLe16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

// Lowest byte first: 44100 (0x0000AC44) goes out as 44 AC 00 00.
void putLe32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Copies exactly four characters, so `tag` needs at least four; its terminating zero is not
// written.
void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<char> waveFileBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Counts the bytes after this field: 100 samples give 200 data bytes, 236 here and a file of
  // 244.
  putLe32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putLe32(out, 16);              // fmt chunk size
  putLe16(out, 1);               // PCM
  putLe16(out, 1);               // mono
  putLe32(out, sampleRate);      // sample rate
  putLe32(out, sampleRate * 2);  // byte rate
  putLe16(out, 2);               // block align
  putLe16(out, 16);              // bits per sample
  putTag(out, "data");
  putLe32(out, dataBytes);
  for (std::int16_t s : samples) putLe16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool writeWaveFile(const QString& path, const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::vector<char> bytes = waveFileBytes(samples, sampleRate);
  const qint64 size = static_cast<qint64>(bytes.size());
  QSaveFile file(path);
  // The order matters: after a short write commit() is not reached, and QSaveFile leaves an
  // existing file at `path` as it was.
  return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.commit();
}

}  // namespace cizhen
