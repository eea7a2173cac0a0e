#include "vocabulary/ShippedWordLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "vocabulary/WordImport.h"

namespace cizhen {

QString wordFileTitle(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  // Four bytes a character is the most UTF-8 takes; the rest of a long first line is not read.
  QByteArray line = file.readLine(4 * kLongestTitle + 4);
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return fromCp936(wordFileToCp936(line)).trimmed().left(kLongestTitle);
}

std::vector<ShippedWordList> shippedWordLists(const QStringList& schoolOrder) {
  const QDir folder(QDir(dataDirectory()).filePath(QStringLiteral("words")));
  QFileInfoList files = folder.entryInfoList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name);
  // A name not in the school order sorts after every one that is, and those by name.
  const auto rank = [&](const QFileInfo& file) {
    const qsizetype place = schoolOrder.indexOf(file.completeBaseName());
    return place < 0 ? schoolOrder.size() : place;
  };
  std::stable_sort(files.begin(), files.end(), [&](const QFileInfo& a, const QFileInfo& b) { return rank(a) < rank(b); });
  std::vector<ShippedWordList> lists;
  for (const QFileInfo& file : files) {
    const QString title = wordFileTitle(file.absoluteFilePath());
    lists.push_back({file.absoluteFilePath(), title.isEmpty() ? file.fileName() : title});
  }
  return lists;
}

}  // namespace cizhen
