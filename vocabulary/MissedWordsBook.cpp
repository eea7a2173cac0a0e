#include "vocabulary/MissedWordsBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <optional>

#include "platform/Cp936.h"
#include "platform/PlayerData.h"
#include "platform/TextEncoding.h"
#include "platform/TextLineReader.h"

namespace cizhen {

namespace {

constexpr char kByteOrderMark[] = "\xef\xbb\xbf";

QByteArray titleLine() { return cp936("错词本"); }

QList<QByteArray> linesOf(const QByteArray& cp936Text) {
  QList<QByteArray> lines;
  TextLineReader reader(cp936Text);
  for (QByteArray line; reader.next(line);) lines.append(line);
  return lines;
}

// Line 2, 4, 6 ... are word lines (a marker byte, then the word); each meaning line follows.
QList<MissedWordsBook::Entry> entriesOf(const QByteArray& cp936Text) {
  QList<MissedWordsBook::Entry> entries;
  int number = 0;
  for (const QByteArray& line : linesOf(cp936Text)) {
    if (++number % 2 == 0)
      entries.append({line.mid(1), {}});
    else if (number > 1)
      entries.back().meaning = line;
  }
  return entries;
}

bool holds(const QList<MissedWordsBook::Entry>& entries, const QByteArray& word) {
  return std::any_of(entries.begin(), entries.end(), [&](const MissedWordsBook::Entry& entry) { return entry.word == word; });
}

// The book as it stands on disk.
struct BookFile {
  QByteArray text;  // its bytes before the first Ctrl-Z, in its own encoding
  QByteArray tail;  // the first Ctrl-Z and everything after it: no part of the book, but the player's
  TextContent reading;

  bool isUtf8() const { return reading.facts.encoding == TextEncoding::Utf8; }

  QByteArray lineEnd() const {
    if (reading.facts.carriageReturnLineEnds) return "\r";
    const qsizetype firstLineFeed = text.indexOf('\n');
    return firstLineFeed > 0 && text[firstLineFeed - 1] == '\r' ? "\r\n" : "\n";
  }
  // CP936 lines written as the book writes its own: its encoding, its line ends.
  QByteArray inItsOwnWay(const QList<QByteArray>& cp936Lines) const {
    QByteArray bytes;
    for (const QByteArray& line : cp936Lines) bytes += (isUtf8() ? fromCp936(line).toUtf8() : line) + lineEnd();
    return bytes;
  }

  QByteArray mark() const { return text.startsWith(kByteOrderMark) ? kByteOrderMark : ""; }

  // The book with one more word: its bytes as they were, then the word in the book's way.
  QByteArray withWord(const QByteArray& word, const QByteArray& meaning) const {
    // A book without a line yet (no book, or a byte-order mark alone) begins with its title.
    if (linesOf(reading.cp936).empty()) return mark() + inItsOwnWay({titleLine(), '9' + word, meaning}) + tail;
    QByteArray bytes = text;
    if (!bytes.endsWith(lineEnd().back())) bytes += lineEnd();
    // The lines are counted once the last one is ended: a carriage return that ended the book
    // joins the line end after it, and may take a line with it when it followed a cut read.
    const qsizetype held = linesOf(readTextContent(bytes).cp936).size();
    // A book that ends in the middle of a pair (the player's edit) gets an empty meaning first,
    // so the new word lands on a word line.
    QList<QByteArray> lines;
    if (held % 2 == 0) lines.append(QByteArray());
    lines += {'9' + word, meaning};
    return bytes + inItsOwnWay(lines) + tail;
  }

  // The book without the pair of `word` written again whole from the lines as they read, in its
  // own encoding and line ends: for a pair among lines longer than a read, which the reader cuts
  // in several. Nothing when the book does not hold the word.
  std::optional<QByteArray> rewrittenWithout(const QByteArray& word) const {
    QList<QByteArray> lines = linesOf(reading.cp936);
    for (qsizetype line = 1; line < lines.size(); line += 2) {
      if (lines[line].mid(1) != word) continue;
      lines.remove(line, std::min<qsizetype>(2, lines.size() - line));
      return mark() + inItsOwnWay(lines) + tail;
    }
    return std::nullopt;
  }

  // The book without the pair of `word`: the word's line and the meaning line after it taken out,
  // every other byte as it was, when each of the two is one line as it reads.
  std::optional<QByteArray> withoutLinesOf(const QByteArray& word) const {
    const char end = reading.facts.carriageReturnLineEnds ? '\r' : '\n';
    QList<QByteArray> lines = text.split(end);                                // in a CRLF book each line keeps its '\r'
    const qsizetype count = lines.size() - (lines.back().isEmpty() ? 1 : 0);  // no line after the last line end
    auto asRead = [&](qsizetype line) {
      QByteArray bytes = lines[line];
      if (end == '\n' && bytes.endsWith('\r')) bytes.chop(1);
      // Only the first line can begin with the book's byte-order mark; at the start of any other
      // line the mark's bytes are a character, read as "?" as in the whole book.
      return isUtf8() ? utf8ToCp936(bytes, line == 0 ? TextPlace::Start : TextPlace::Within) : bytes;
    };
    auto readLines = [](const QByteArray& cp936) { return std::max<qsizetype>(1, linesOf(cp936).size()); };
    // Lines 2, 4, 6 ... as they read are word lines, as entriesOf() takes them.
    for (qsizetype line = 0, read = 0; line < count; ++line) {
      const QByteArray cp936 = asRead(line);
      if (read % 2 == 1 && readLines(cp936) == 1 && cp936.mid(1) == word) {
        const bool meaning = line + 1 < count;
        if (meaning && readLines(asRead(line + 1)) != 1) return std::nullopt;
        lines.remove(line, meaning ? 2 : 1);
        return lines.join(end) + tail;
      }
      read += readLines(cp936);
    }
    return std::nullopt;
  }

  // The book emptied: its title alone, in the book's way.
  QByteArray emptied() const { return mark() + inItsOwnWay({titleLine()}) + tail; }
};

// Why the book at `path` is not read, for "错词本 … ，没有记下"; empty when it was read into `book`
// (also when there is no book yet).
QString load(const QString& path, BookFile& book) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return {};
  // A link, a folder or a device in the book's place is not the book: left alone.
  if (info.isSymLink() || !info.isFile()) return QStringLiteral("不是普通文件（链接、管道、设备或文件夹）");
  if (info.size() > MissedWordsBook::kLargestBook) return QStringLiteral("太大（最多 %1 MB）").arg(MissedWordsBook::kLargestBook >> 20);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("打不开");
  const QByteArray bytes = file.read(MissedWordsBook::kLargestBook);
  const qsizetype end = bytes.indexOf(TextLineReader::kEndOfText);
  book.text = end < 0 ? bytes : bytes.left(end);
  book.tail = end < 0 ? QByteArray() : bytes.mid(end);
  book.reading = readTextContent(book.text);
  if (!book.reading.facts.readable()) return QStringLiteral("读不对：") + book.reading.facts.problem();
  return {};
}

// Written whole to a new file that then takes the old one's place: a failed write leaves the
// book as it was. The flush is checked before the commit: a commit whose own flush falls short
// still puts the cut file in place.
bool write(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit();
}

// Held while a game reads the book and writes it back.
class BookLock {
 public:
  explicit BookLock(const QString& path) : path_(path), lock_(path + QStringLiteral(".lock")) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    held_ = lock_.tryLock(MissedWordsBook::kLockWaitMilliseconds);
  }
  bool held() const { return held_; }
  // Why it is not held, for "错词本 … ，没有记下".
  QString whyNot() const {
    if (lock_.error() == QLockFile::LockFailedError) return QStringLiteral("正被另一局游戏写着");
    return QStringLiteral("旁边的锁文件 %1 建不了").arg(QFileInfo(path_).fileName() + QStringLiteral(".lock"));
  }

 private:
  QString path_;
  QLockFile lock_;
  bool held_ = false;
};

// An entry as it reads once a line end follows the book's last byte: a carriage return that
// ended the book is then part of that line end, and leaves the last word or meaning.
bool sameOnceEnded(const MissedWordsBook::Entry& now, const MissedWordsBook::Entry& old, bool endedInCarriageReturn) {
  if (now == old) return true;
  if (!endedInCarriageReturn) return false;
  return (now.word == old.word && now.meaning + '\r' == old.meaning) || (now.word + '\r' == old.word && now.meaning.isEmpty());
}

qsizetype countOf(const QList<MissedWordsBook::Entry>& entries, const QByteArray& word) {
  return std::count_if(entries.begin(), entries.end(), [&](const MissedWordsBook::Entry& entry) { return entry.word == word; });
}

QList<MissedWordsBook::Entry> entriesOfBytes(const QByteArray& bytes) { return entriesOf(readTextContent(bytes).cp936); }

// The book's new bytes are checked by reading them as the game will: with one word added,
// every word it held (`held`, as the book read) reads as before, the new one once and last. A
// book whose lines would read otherwise (its last lines cut over reads and ended by a stray
// carriage return) is not written.
bool readsWithWordAdded(const QList<MissedWordsBook::Entry>& held, bool endedInCarriageReturn, const QByteArray& bytes,
                        const MissedWordsBook::Entry& added) {
  const QList<MissedWordsBook::Entry> after = entriesOfBytes(bytes);
  if (after.size() != held.size() + 1 || countOf(after, added.word) != 1) return false;
  for (qsizetype i = 0; i < held.size(); ++i)
    if (!sameOnceEnded(after[i], held[i], endedInCarriageReturn && i == held.size() - 1)) return false;
  return after.back() == added;
}

// The entries with the first pair of `word` taken out, the others in their order.
QList<MissedWordsBook::Entry> withoutFirst(QList<MissedWordsBook::Entry> entries, const QByteArray& word) {
  const auto first = std::find_if(entries.begin(), entries.end(), [&](const MissedWordsBook::Entry& entry) { return entry.word == word; });
  if (first != entries.end()) entries.erase(first);
  return entries;
}

bool isLinkOrNoFile(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() || (info.exists() && !info.isFile());
}

}  // namespace

QString MissedWordsBook::defaultPath() { return QDir(playerDataFolder()).filePath(QStringLiteral("missed-words.txt")); }

QString MissedWordsBook::add(const QByteArray& word, const QByteArray& meaning) {
  if (word.isEmpty()) return {};
  if (isLinkOrNoFile(path_)) return QStringLiteral("错词本 %1 不是普通文件（链接、管道、设备或文件夹），没有记下").arg(path_);
  const BookLock lock(path_);
  if (!lock.held()) return QStringLiteral("错词本 %1 %2，没有记下").arg(path_, lock.whyNot());
  BookFile book;
  if (const QString problem = load(path_, book); !problem.isEmpty()) return QStringLiteral("错词本 %1 %2，没有记下").arg(path_, problem);
  const QList<Entry> held = entriesOf(book.reading.cp936);
  if (holds(held, word)) return {};
  const QByteArray bytes = book.withWord(word, meaning);
  if (!readsWithWordAdded(held, book.text.endsWith('\r'), bytes, {word, meaning}))
    return QStringLiteral("错词本 %1 末尾的行加上新词会读乱，没有记下").arg(path_);
  return write(path_, bytes) ? QString() : QStringLiteral("错词本 %1 写不进去").arg(path_);
}

QString MissedWordsBook::remove(const QByteArray& word) {
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return {};  // no book yet: nothing to take out
  if (isLinkOrNoFile(path_)) return QStringLiteral("错词本 %1 不是普通文件（链接、管道、设备或文件夹），没有改").arg(path_);
  const BookLock lock(path_);
  if (!lock.held()) return QStringLiteral("错词本 %1 %2，没有改").arg(path_, lock.whyNot());
  BookFile book;
  if (const QString problem = load(path_, book); !problem.isEmpty()) return QStringLiteral("错词本 %1 %2，没有改").arg(path_, problem);
  const QList<Entry> held = entriesOf(book.reading.cp936);
  if (!holds(held, word)) return {};
  // With the word taken out, the others must read exactly as before, in their order: its own
  // lines are cut out where that holds, or else the book is written again from its lines.
  const QList<Entry> expected = withoutFirst(held, word);
  auto readsRight = [&](const std::optional<QByteArray>& bytes) { return bytes && entriesOfBytes(*bytes) == expected; };
  std::optional<QByteArray> without = book.withoutLinesOf(word);
  if (!readsRight(without)) without = book.rewrittenWithout(word);
  if (!readsRight(without)) return QStringLiteral("错词本 %1 的行去掉这个词会读乱，没有改").arg(path_);
  return write(path_, *without) ? QString() : QStringLiteral("错词本 %1 写不进去").arg(path_);
}

QString MissedWordsBook::clear() {
  if (isLinkOrNoFile(path_)) return QStringLiteral("错词本 %1 不是普通文件，没有清空").arg(path_);
  const BookLock lock(path_);
  if (!lock.held()) return QStringLiteral("错词本 %1 %2，没有清空").arg(path_, lock.whyNot());
  BookFile book;
  // The player asked to empty it: a book that does not read right gets a new title line alone.
  if (!load(path_, book).isEmpty()) book = {};
  return write(path_, book.emptied()) ? QString() : QStringLiteral("错词本 %1 写不进去").arg(path_);
}

MissedWordsBook::Contents MissedWordsBook::contents() const {
  BookFile book;
  if (QString problem = load(path_, book); !problem.isEmpty()) return {{}, problem};
  return {entriesOf(book.reading.cp936), {}};
}

}  // namespace cizhen
