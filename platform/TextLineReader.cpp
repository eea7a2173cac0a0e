#include "platform/TextLineReader.h"

#include <QFile>
#include <memory>

#include "platform/TextEncoding.h"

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

// The file's bytes, at most `budget` of them, read as the survey found them: carriage returns
// alone turned into the line ends they are, UTF-8 converted.
struct FileChunks {
  std::unique_ptr<QFile> file;
  qint64 budget;
  bool carriageReturnLineEnds = false;
  std::optional<Utf8ToCp936> utf8;

  QByteArray next() {
    QByteArray bytes;
    if (budget > 0) bytes = file->read(std::min(kChunkBytes, budget));
    budget -= bytes.size();
    if (bytes.isEmpty()) budget = 0;
    if (carriageReturnLineEnds) bytes.replace('\r', '\n');
    if (!utf8) return bytes;
    if (bytes.isEmpty()) return utf8->finish();
    // The converter may hold back the start of a character until the next piece: ask again.
    const QByteArray converted = utf8->convert(bytes);
    return converted.isEmpty() ? next() : converted;
  }
};

// Reads from the start of the file until the facts are settled, the text ends or the file
// does; the file is then back at its start.
TextFacts surveyFile(QFile& file, qint64 maxBytes) {
  TextSurvey survey;
  for (qint64 read = 0; read < maxBytes;) {
    const QByteArray bytes = file.read(std::min(kChunkBytes, maxBytes - read));
    read += bytes.size();
    if (bytes.isEmpty() || !survey.feed(bytes)) break;
  }
  file.seek(0);
  return survey.facts();
}

TextFile::Problem problemOfFile(FileProblem problem) {
  switch (problem) {
    case FileProblem::None: return TextFile::Problem::None;
    case FileProblem::NotARegularFile: return TextFile::Problem::NotARegularFile;
    case FileProblem::TooLarge: return TextFile::Problem::TooLarge;
    case FileProblem::CannotOpen: break;
  }
  return TextFile::Problem::CannotOpen;
}

TextFile::Problem problemOfText(const TextFacts& facts) {
  if (facts.nulAt >= 0) return TextFile::Problem::NotText;
  if (facts.encoding == TextEncoding::BrokenUtf8) return TextFile::Problem::BrokenUtf8;
  return TextFile::Problem::None;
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
  using Problem = TextFile::Problem;
  RegularFile opened = openRegularFile(path, maxBytes);
  if (opened.problem != FileProblem::None) return {problemOfFile(opened.problem), {}, {}};
  auto chunks = std::make_shared<FileChunks>();
  chunks->file = std::move(opened.file);
  chunks->budget = maxBytes;
  const TextFacts facts = surveyFile(*chunks->file, maxBytes);
  if (const Problem textProblem = problemOfText(facts); textProblem != Problem::None) return {textProblem, facts, {}};
  chunks->carriageReturnLineEnds = facts.carriageReturnLineEnds;
  if (facts.encoding == TextEncoding::Utf8) chunks->utf8.emplace();
  return {Problem::None, facts, TextLineReader([chunks] { return chunks->next(); }, cut)};
}

TextContent readTextContent(QByteArrayView fileContent) {
  TextContent content;
  const qsizetype end = fileContent.indexOf(TextLineReader::kEndOfText);
  const QByteArrayView text = end < 0 ? fileContent : fileContent.first(end);
  content.facts = surveyText(text);
  content.problem = problemOfText(content.facts);
  if (content.problem != TextFile::Problem::None) return content;
  QByteArray bytes = text.toByteArray();
  if (content.facts.carriageReturnLineEnds) bytes.replace('\r', '\n');
  content.cp936 = content.facts.encoding == TextEncoding::Utf8 ? utf8ToCp936(bytes) : bytes;
  return content;
}

QByteArray textFileAsCp936(const QByteArray& fileContent) { return readTextContent(fileContent).cp936; }

}  // namespace cizhen
