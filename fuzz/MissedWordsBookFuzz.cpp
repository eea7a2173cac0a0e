// Fuzzes the book of missed words over any file a player could leave in its place: a missed word
// either goes in without losing anything (the book's bytes stay as they were in front of it, what
// follows a Ctrl-Z stays behind it, the book reads in the encoding it read in before, with every
// word it held and the new one last) or the book is left byte for byte as it was, with a notice:
// because it did not read, or because its last lines would read otherwise with the word after
// them. Taken out again, the word leaves every other word as it read, or the book as it was.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Cp936.h"
#include "platform/TextLineReader.h"
#include "vocabulary/MissedWordsBook.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool holds(const QList<cizhen::MissedWordsBook::Entry>& entries, const QByteArray& word) {
  for (const auto& entry : entries)
    if (entry.word == word) return true;
  return false;
}

// The entry as it reads once the book goes on after it: a carriage return that ended the book
// becomes part of the line end the new word's line begins with.
bool sameEntry(const cizhen::MissedWordsBook::Entry& now, const cizhen::MissedWordsBook::Entry& old, bool crCompleted) {
  if (now.word == old.word && now.meaning == old.meaning) return true;
  if (!crCompleted) return false;
  return (now.word == old.word && now.meaning + '\r' == old.meaning) || (now.word + '\r' == old.word && now.meaning.isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("missed-words.txt"));
  const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(before) == before.size());
  }
  cizhen::MissedWordsBook book(path);
  const cizhen::MissedWordsBook::Contents old = book.contents();
  const QByteArray word = "pig", meaning = cizhen::cp936("n. 猪");
  const QString notice = book.add(word, meaning);
  const QByteArray after = contentOf(path);
  if (!notice.isEmpty()) {
    require(after == before);
    require(!old.problem.isEmpty() || notice.contains(QStringLiteral("读乱")));
    return 0;
  }
  require(old.problem.isEmpty());

  const qsizetype end = before.indexOf(cizhen::TextLineReader::kEndOfText);
  const QByteArray text = end < 0 ? before : before.left(end), tail = end < 0 ? QByteArray() : before.mid(end);
  require(after.endsWith(tail));
  if (!text.isEmpty()) {
    require(after.startsWith(text));
    require(cizhen::readTextContent(after).facts.encoding == cizhen::readTextContent(text).facts.encoding);
  }
  const QList<cizhen::MissedWordsBook::Entry> now = book.entries();
  if (holds(old.entries, word)) {
    require(after == before);
    return 0;
  }
  require(now.size() == old.entries.size() + 1);
  const bool crCompleted = text.endsWith('\r');
  for (qsizetype i = 0; i < old.entries.size(); ++i) require(sameEntry(now[i], old.entries[i], crCompleted && i == old.entries.size() - 1));
  require(now.back().word == word && now.back().meaning == meaning);

  // Taken out again, the word leaves the others as they read, in the same encoding.
  if (!book.remove(word).isEmpty()) {
    require(contentOf(path) == after);
    return 0;
  }
  const QList<cizhen::MissedWordsBook::Entry> left = book.entries();
  require(left.size() == old.entries.size());
  for (qsizetype i = 0; i < left.size(); ++i) require(sameEntry(left[i], old.entries[i], crCompleted && i == left.size() - 1));
  const QByteArray removed = contentOf(path);
  require(removed.endsWith(tail));
  if (!text.isEmpty()) require(cizhen::readTextContent(removed).facts.encoding == cizhen::readTextContent(text).facts.encoding);
  return 0;
}
