#include "vocabulary/WordFileImport.h"

#include <QFileInfo>
#include <QSaveFile>
#include <utility>

#include "platform/Cp936.h"
#include "platform/TextLineReader.h"
#include "vocabulary/GameListText.h"
#include "vocabulary/WordListConversion.h"

namespace cizhen {

QString writeWholeFile(const QString& path, const QByteArray& content) {
  // QSaveFile would follow a link and rewrite whatever it points to, perhaps outside the
  // list's folder, and would put a regular file in the place of a FIFO or a device.
  const QFileInfo info(path);
  if (info.isSymLink() || (info.exists() && !info.isFile())) return QStringLiteral("它不是普通文件（链接、管道、设备或文件夹），没有动它");
  // Written whole to a new file that then takes the old one's place: a failed write leaves the
  // old file as it was. The explicit flush matters: Qt 6.4's commit() loses an error that the
  // flush inside it meets (a short write on a full disk) and puts the cut file in place.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit()) return {};
  return QStringLiteral("写不进去，原来的文件没有变");
}

namespace {

QStringList writeSideFiles(const SideFiles& files, const QDir& folder) {
  const struct {
    const char* name;
    const QByteArray& content;
  } outputs[] = {
      {kNumberedWordsFile, files.numberedWords}, {kNumberedMeaningsFile, files.numberedMeanings}, {kHardWordsFile, files.hardWords}};
  QStringList notices;
  for (const auto& output : outputs) {
    const QString name = QString::fromLatin1(output.name);
    const QString problem = writeWholeFile(folder.filePath(name), output.content);
    if (!problem.isEmpty()) notices.append(QStringLiteral("无法写入文件 %1：%2").arg(name, problem));
  }
  return notices;
}

// A list of another program's format, imported from the game's list text it converts to.
std::optional<ImportResult> importConverted(const QString& path, WordListFormat format, const ImportOptions& options, WordTable& table,
                                            WordFileImport& outcome) {
  const ConvertedWordList converted = convertWordList(path, format);
  outcome.refusal = converted.refusal;
  outcome.reason = converted.reason;
  if (converted.refusal != WordFileRefusal::None) return std::nullopt;
  if (converted.replacedIn > 0) outcome.readingNotices.append(replacementNotice(converted.replacedIn));
  return importWords(converted.text, options, table);
}

}  // namespace

WordFileImport runWordFileImport(const QString& path, const ImportOptions& options, WordTable& table, const QDir& sideFileFolder) {
  WordFileImport outcome;
  const DetectedFormat detected = detectFileFormat(path);
  outcome.refusal = detected.refusal;
  if (detected.refusal != WordFileRefusal::None) return outcome;
  std::optional<ImportResult> result;
  if (detected.format != WordListFormat::GameList) {
    result = importConverted(path, detected.format, options, table, outcome);
    if (!result) return outcome;
  } else {
    TextFile file = openTextFile(path, kLargestWordFile);
    outcome.refusal = refusalOf(file.problem);
    if (!file.lines) return outcome;
    result = importWords(*file.lines, options, table);
  }  // the word file is closed before a side file takes the place of the very same file
  if (result->overLineLimit) {
    outcome.refusal = WordFileRefusal::TooManyLines;
    return outcome;
  }
  if (result->sideFiles) {
    outcome.sideFileNotices = writeSideFiles(*std::exchange(result->sideFiles, SideFiles()), sideFileFolder);
    for (const QString& notice : outcome.sideFileNotices) result->lineList.append(toCp936(notice));
  }
  outcome.result = std::move(result);
  return outcome;
}

std::optional<ImportResult> importWordFile(const QString& path, const ImportOptions& options, WordTable& table,
                                           const QDir& sideFileFolder) {
  return runWordFileImport(path, options, table, sideFileFolder).result;
}

QString refusalNotice(WordFileRefusal refusal, const QString& path, const QString& reason) {
  switch (refusal) {
    case WordFileRefusal::None: return {};
    case WordFileRefusal::NotARegularFile: return QStringLiteral("%1 不是普通文件（是文件夹、管道或设备），没有导入").arg(path);
    case WordFileRefusal::TooLarge:
      if (detectWordListFormat({}, path) == WordListFormat::AnkiPackage)
        return QStringLiteral("%1 太大：Anki 词包最多 %2 MB，没有导入").arg(path).arg(kLargestPackage / (1024 * 1024));
      return QStringLiteral("%1 太大：词表最多 %2 MB，没有导入").arg(path).arg(kLargestWordFile / (1024 * 1024));
    case WordFileRefusal::Unreadable:
      return QStringLiteral("%1 读不进来：%2").arg(path, reason.isEmpty() ? QStringLiteral("文件有错") : reason);
    case WordFileRefusal::NoWordPairs: return QStringLiteral("%1 里没有可用的词：没有一个词既有单词又有释义，没有导入").arg(path);
    case WordFileRefusal::TooManyLines:
      return QStringLiteral("%1 太长：起始数为 0 时最多列出 %2 行，没有导入").arg(path).arg(kListModeLineLimit);
    case WordFileRefusal::CannotOpen: break;
  }
  return QStringLiteral("打开文件出错!");
}

}  // namespace cizhen
