#include "vocabulary/WordFileImport.h"

#include <sys/stat.h>

#include <QFile>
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

// The identity of the file a path names, links followed; nothing when there is none.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return std::pair(status.st_dev, status.st_ino);
}

QStringList writeSideFiles(const SideFiles& files, const QDir& folder, const QString& listPath) {
  const struct {
    const char* name;
    const QByteArray& content;
  } outputs[] = {
      {kNumberedWordsFile, files.numberedWords}, {kNumberedMeaningsFile, files.numberedMeanings}, {kHardWordsFile, files.hardWords}};
  const auto listIdentity = fileIdentity(listPath);
  QStringList notices;
  for (const auto& output : outputs) {
    const QString name = QString::fromLatin1(output.name);
    const QString sidePath = folder.filePath(name);
    // A side file saved earlier may be imported again with save on: the list being read is what
    // the player keeps, and writing over it would empty or shorten it.
    const bool isTheList = listIdentity && fileIdentity(sidePath) == listIdentity;
    const QString problem = isTheList ? QStringLiteral("它就是正在导入的词表，没有动它") : writeWholeFile(sidePath, output.content);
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

// What the line reader's refusal of a list of the game's own means for the import.
WordFileRefusal refusalOfText(TextFile::Problem problem) {
  switch (problem) {
    case TextFile::Problem::None: return WordFileRefusal::None;
    case TextFile::Problem::NotARegularFile: return WordFileRefusal::NotARegularFile;
    case TextFile::Problem::TooLarge: return WordFileRefusal::TooLarge;
    case TextFile::Problem::NotText: return WordFileRefusal::NotText;
    case TextFile::Problem::BrokenUtf8: return WordFileRefusal::BrokenUtf8;
    case TextFile::Problem::CannotOpen: break;
  }
  return WordFileRefusal::CannotOpen;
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
    outcome.refusal = refusalOfText(file.problem);
    outcome.facts = file.facts;
    if (!file.lines) {
      outcome.reason = file.facts.problem();
      return outcome;
    }
    result = importWords(*file.lines, options, table);
  }  // the word file is closed before a side file takes the place of the very same file
  if (result->overLineLimit) {
    outcome.refusal = WordFileRefusal::TooManyLines;
    return outcome;
  }
  if (const QString problem = outcome.facts.problem(); !problem.isEmpty())
    outcome.readingNotices.append(path + QStringLiteral("：") + problem);
  if (result->sideFiles) {
    outcome.sideFileNotices = writeSideFiles(*std::exchange(result->sideFiles, SideFiles()), sideFileFolder, path);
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
    case WordFileRefusal::NotText:
    case WordFileRefusal::BrokenUtf8:
      return reason.isEmpty() ? QStringLiteral("%1 不是能读的文本，没有导入").arg(path)
                              : QStringLiteral("%1：%2，没有导入").arg(path, reason);
    case WordFileRefusal::CannotOpen: break;
  }
  return QStringLiteral("打开文件出错!");
}

}  // namespace cizhen
