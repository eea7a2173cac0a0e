#include "vocabulary/MissedWordsBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "platform/Cp936.h"
#include "platform/PlayerData.h"
#include "platform/TextLineReader.h"
#include "vocabulary/WordImport.h"

namespace cizhen {

namespace {

QByteArray titleLine() { return cp936("错词本") + '\n'; }

// Line 2, 4, 6 ... are word lines (a marker byte, then the word); each meaning line follows.
QList<MissedWordsBook::Entry> entriesOf(const QByteArray& content) {
  QList<MissedWordsBook::Entry> entries;
  TextLineReader reader(content);
  QByteArray line;
  for (int number = 1; reader.next(line); ++number) {
    if (number % 2 == 0)
      entries.append({line.mid(1), {}});
    else if (number > 1)
      entries.back().meaning = line;
  }
  return entries;
}

bool holds(const QList<MissedWordsBook::Entry>& entries, const QByteArray& word) {
  return std::any_of(entries.begin(), entries.end(), [&](const MissedWordsBook::Entry& entry) { return entry.word == word; });
}

}  // namespace

QString MissedWordsBook::defaultPath() { return QDir(playerDataFolder()).filePath(QStringLiteral("missed-words.txt")); }

QString MissedWordsBook::read(QByteArray& content) const {
  content.clear();
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return {};
  // A link, a folder or a device in the book's place is not the book: left alone.
  if (info.isSymLink() || !info.isFile()) return QStringLiteral("错词本 %1 不是普通文件，没有记下").arg(path_);
  if (info.size() > kLargestBook) return QStringLiteral("错词本 %1 太大，没有记下").arg(path_);
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("错词本 %1 打不开，没有记下").arg(path_);
  content = wordFileToCp936(file.read(kLargestBook));
  // A word file ends at a Ctrl-Z byte, as old editors wrote it: what follows is not the book's.
  if (const qsizetype end = content.indexOf('\x1a'); end >= 0) content.truncate(end);
  return {};
}

QString MissedWordsBook::write(const QByteArray& content) const {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // Written whole to a new file that then takes the old one's place: a failed write leaves
  // the book as it was.
  QSaveFile file(path_);
  // The flush is checked before the commit: a commit whose own flush falls short still puts
  // the cut file in place.
  if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit()) return {};
  return QStringLiteral("错词本 %1 写不进去").arg(path_);
}

QString MissedWordsBook::add(const QByteArray& word, const QByteArray& meaning) {
  if (word.isEmpty()) return {};
  QByteArray content;
  if (QString problem = read(content); !problem.isEmpty()) return problem;
  if (holds(entriesOf(content), word)) return {};
  if (content.isEmpty()) content = titleLine();
  if (!content.endsWith('\n')) content += '\n';
  // A book that ends in the middle of a pair (the player's edit) gets an empty meaning first,
  // so the new word lands on a word line.
  if (content.count('\n') % 2 == 0) content += '\n';
  content += '9' + word + '\n' + meaning + '\n';
  return write(content);
}

QString MissedWordsBook::remove(const QByteArray& word) {
  QByteArray content;
  if (QString problem = read(content); !problem.isEmpty()) return problem;
  QList<QByteArray> lines = content.split('\n');
  // Lines 1, 3, 5 ... (after the title) are word lines, as entriesOf() reads them.
  for (qsizetype line = 1; line < lines.size(); line += 2) {
    QByteArray wordLine = lines[line];
    if (wordLine.endsWith('\r')) wordLine.chop(1);
    if (wordLine.mid(1) != word) continue;
    lines.remove(line, std::min<qsizetype>(2, lines.size() - line));
    return write(lines.join('\n'));
  }
  return {};
}

QString MissedWordsBook::clear() {
  const QFileInfo info(path_);
  if (info.isSymLink() || (info.exists() && !info.isFile())) return QStringLiteral("错词本 %1 不是普通文件，没有清空").arg(path_);
  return write(titleLine());
}

QList<MissedWordsBook::Entry> MissedWordsBook::entries() const {
  QByteArray content;
  read(content);
  return entriesOf(content);
}

}  // namespace cizhen
