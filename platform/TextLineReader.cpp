#include "platform/TextLineReader.h"

#include <QFile>
#include <memory>

#include "platform/Cp936.h"

namespace cizhen {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;
// Bytes already read are dropped from the front of the buffer once there are this many.
constexpr qsizetype kCompactAfter = 64 * 1024;

bool isCp936Lead(char c) { return static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) <= 0xfe; }
bool isCp936Trail(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x40 && byte <= 0xfe && byte != 0x7f;
}

QByteArray beforeEndOfText(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf(TextLineReader::kEndOfText);
  return end < 0 ? bytes : bytes.left(end);
}

// The file's bytes, at most `budget` of them, converted from UTF-8 when the file is UTF-8.
struct FileChunks {
  std::unique_ptr<QFile> file;
  qint64 budget;
  std::optional<Utf8ToCp936> utf8;

  QByteArray next() {
    if (budget <= 0) return {};
    const QByteArray bytes = file->read(std::min(kChunkBytes, budget));
    budget -= bytes.size();
    if (bytes.isEmpty()) budget = 0;
    // A converter may hold back the start of a character until the next piece: ask again.
    if (!utf8 || bytes.isEmpty()) return bytes;
    const QByteArray converted = utf8->convert(bytes);
    return converted.isEmpty() ? next() : converted;
  }
};

// Reads from the start of the file until the evidence is settled, the text ends or the file
// does; the file is then back at its start.
bool fileIsUtf8(QFile& file, qint64 maxBytes) {
  Utf8Evidence evidence;
  bool complete = false;
  for (qint64 read = 0; !evidence.settled() && !complete;) {
    const QByteArray bytes = file.read(std::min(kChunkBytes, maxBytes - read));
    read += bytes.size();
    const QByteArray text = beforeEndOfText(bytes);
    evidence.feed(text);
    complete = bytes.isEmpty() || text.size() < bytes.size() || read >= maxBytes;
  }
  file.seek(0);
  return evidence.isUtf8(complete);
}

}  // namespace

TextLineReader::TextLineReader(QByteArray content, Cut cut) : cut_(cut) {
  take(std::move(content));
  ended_ = true;
}

TextLineReader::TextLineReader(Source source, Cut cut) : source_(std::move(source)), cut_(cut) {}

void TextLineReader::take(QByteArray bytes) {
  const qsizetype end = bytes.indexOf(kEndOfText);
  if (end >= 0) {
    bytes.truncate(end);
    ended_ = true;
    source_ = nullptr;  // nothing after the end of the text is read
  }
  if (position_ >= kCompactAfter) {
    buffer_.remove(0, position_);
    position_ = 0;
  }
  buffer_.append(bytes);
}

// Enough bytes for a whole read and the line end after it, unless the text ends first.
void TextLineReader::fillAhead() {
  while (!ended_ && buffer_.size() - position_ < kReadLimit + 2) {
    QByteArray bytes = source_ ? source_() : QByteArray();
    if (bytes.isEmpty()) {
      ended_ = true;
      source_ = nullptr;
    } else {
      take(std::move(bytes));
    }
  }
}

bool TextLineReader::next(QByteArray& line) {
  fillAhead();
  const qsizetype size = buffer_.size();
  if (position_ >= size) return false;

  const qsizetype start = position_;
  const qsizetype stop = start + kReadLimit;
  // A carriage return directly before the line feed belongs to the line end.
  auto atLineEnd = [&](qsizetype i) { return buffer_[i] == '\n' || (buffer_[i] == '\r' && i + 1 < size && buffer_[i + 1] == '\n'); };
  auto characterWidth = [&](qsizetype i) {
    const bool pair = cut_ == Cut::BetweenCharacters && isCp936Lead(buffer_[i]) && i + 1 < size && isCp936Trail(buffer_[i + 1]);
    return pair ? 2 : 1;
  };
  qsizetype end = start;
  while (end < size && end < stop && !atLineEnd(end)) {
    const qsizetype width = characterWidth(end);
    if (end + width > stop) break;  // the character goes whole into the next read
    end += width;
  }

  line = buffer_.mid(start, end - start);
  position_ = end;
  // The line end is consumed with the line it closes, also right after a full 99-byte read,
  // so a line of exactly 99 bytes never adds an empty line behind it.
  if (position_ < size && atLineEnd(position_)) position_ += buffer_[position_] == '\r' ? 2 : 1;
  return true;
}

TextFile openTextFile(const QString& path, qint64 maxBytes, TextLineReader::Cut cut) {
  RegularFile opened = openRegularFile(path, maxBytes);
  if (opened.problem != FileProblem::None) return {opened.problem, {}};
  auto chunks = std::make_shared<FileChunks>();
  chunks->file = std::move(opened.file);
  chunks->budget = maxBytes;
  if (fileIsUtf8(*chunks->file, maxBytes)) chunks->utf8.emplace();
  return {FileProblem::None, TextLineReader([chunks] { return chunks->next(); }, cut)};
}

QByteArray textFileAsCp936(const QByteArray& fileContent) {
  const QByteArray text = beforeEndOfText(fileContent);
  Utf8Evidence evidence;
  evidence.feed(text);
  // Evidence settled before the end may stop inside a character: that is no cut-off end.
  return evidence.isUtf8(!evidence.settled()) ? Utf8ToCp936().convert(text) : text;
}

}  // namespace cizhen
