#include "platform/WaveFile.h"

#include <QIODevice>
#include <QSaveFile>
#include <cstddef>

namespace cizhen {

namespace {

constexpr std::size_t kHeaderBytes = 44;

// Fills a buffer whose size is known beforehand, front to back. Writing into bytes that are
// already there, instead of growing the vector piece by piece, keeps every write inside the
// buffer in a way the optimizer can see: GCC 12 warned of overflows that could not happen
// when four-byte tags were inserted at the end of a reserved vector.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<char>& out) : out_(out) {}

  void le16(std::uint16_t v) {
    byte(v & 0xff);
    byte(v >> 8);
  }

  void le32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) byte((v >> (8 * i)) & 0xff);
  }

  void tag(const char (&name)[5]) {
    for (int i = 0; i < 4; ++i) out_[at_++] = name[i];
  }

 private:
  void byte(std::uint32_t v) { out_[at_++] = static_cast<char>(v); }

  std::vector<char>& out_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<char> waveFileBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> out(kHeaderBytes + dataBytes);
  ByteWriter write(out);
  write.tag("RIFF");
  write.le32(36 + dataBytes);
  write.tag("WAVE");
  write.tag("fmt ");
  write.le32(16);              // fmt chunk size
  write.le16(1);               // PCM
  write.le16(1);               // mono
  write.le32(sampleRate);      // sample rate
  write.le32(sampleRate * 2);  // byte rate
  write.le16(2);               // block align
  write.le16(16);              // bits per sample
  write.tag("data");
  write.le32(dataBytes);
  for (std::int16_t s : samples) write.le16(static_cast<std::uint16_t>(s));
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
