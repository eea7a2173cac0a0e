#include "vocabulary/WordFileImport.h"

#include <QFile>

#include "platform/Cp936.h"
#include "platform/TextLineReader.h"

namespace cizhen {

namespace {

bool writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(content) == content.size() && file.flush();
}

void writeSideFiles(const SideFiles& files, const QDir& folder, QList<QByteArray>& memo1) {
  const struct {
    const char* name;
    const QByteArray& content;
  } outputs[] = {{kNumberedWordsFile, files.numberedWords},
                 {kNumberedMeaningsFile, files.numberedMeanings},
                 {kHardWordsFile, files.hardWords}};
  for (const auto& output : outputs)
    if (!writeFile(folder.filePath(QString::fromLatin1(output.name)), output.content))
      memo1.append(cp936("无法写入文件 ") + output.name);
}

}  // namespace

std::optional<ImportResult> importWordFile(const QString& path, const ImportOptions& options, WordTable& table,
                                           const QDir& sideFileFolder) {
  const std::optional<QByteArray> content = TextLineReader::readFile(path);
  if (!content) return std::nullopt;
  ImportResult result = importWords(wordFileToCp936(*content), options, table);
  if (result.sideFiles) writeSideFiles(*result.sideFiles, sideFileFolder, result.memo1);
  return result;
}

}  // namespace cizhen
