/*
 * Stores the last import in the player's settings and fills the word table from it at start-up.
 * loadStartingWords reads the import back, tries it, and turns to the shipped list when that gives
 * nothing. Both attempts go through load, so the same conditions decide whether a list is usable,
 * and a failed first attempt leaves the table ready for the second.
 */
#include "vocabulary/StartingWords.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "platform/PlayerSettings.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen {

namespace {

const QString kPathKey = QStringLiteral("words/path");
const QString kStartKey = QStringLiteral("words/startNumber");
const QString kHardKey = QStringLiteral("words/hardWords");

// Gives nothing, with `table` untouched, when the path is no regular file, the start number is
// below 1, the import fails or no slot is written.
std::optional<LoadedWordList> load(const RememberedImport& import, WordTable& table, int fontChoice) {
  if (!QFileInfo(import.path).isFile() || import.startNumber < 1) return std::nullopt;
  // A copy is filled first, so a list that cannot be read leaves the table as it was.
  WordTable filled = table;
  const ImportOptions options{import.startNumber, 0, import.hardWords ? 1 : 0, fontChoice};
  const std::optional<ImportResult> result = importWordFile(import.path, options, filled, QDir::temp());
  // An import that succeeds but fills no slot counts as a failure too, so the caller goes on to
  // its next choice.
  if (!result || result->slotsWritten == 0) return std::nullopt;
  table = filled;
  return LoadedWordList{QFileInfo(import.path).absoluteFilePath(), result->title, import.startNumber, import.hardWords,
                        result->slotsWritten};
}

}  // namespace

void rememberImport(const RememberedImport& import) {
  PlayerSettings settings;
  // Stored as an absolute path, so a later start from another working directory still finds the
  // file.
  settings.setValue(kPathKey, QFileInfo(import.path).absoluteFilePath());
  settings.setValue(kStartKey, import.startNumber);
  settings.setValue(kHardKey, import.hardWords);
}

std::optional<RememberedImport> rememberedImport() {
  const PlayerSettings settings;
  const QString path = settings.value(kPathKey).toString();
  // The path alone tells whether an import was stored; a missing start number or switch falls back
  // to 1 and false. A start number that is not numeric reads as 0, which load turns down.
  if (path.isEmpty()) return std::nullopt;
  return RememberedImport{path, settings.value(kStartKey, 1).toInt(), settings.value(kHardKey, false).toBool()};
}

QString shippedListPath() { return QDir(dataDirectory()).filePath(QStringLiteral("words/primary.txt")); }

StartingWords loadStartingWords(WordTable& table, int fontChoice) {
  StartingWords starting;
  const std::optional<RememberedImport> remembered = rememberedImport();
  if (remembered) starting.list = load(*remembered, table, fontChoice);
  if (starting.list) return starting;
  starting.list = load({shippedListPath(), 1, false}, table, fontChoice);
  if (!starting.list) {
    starting.notice = QStringLiteral("没有找到词表，请从 File → 选新单词 导入一个");
    return starting;
  }
  const QString title = fromCp936(starting.list->title);
  // The two-argument arg() fills both markers in one pass, so a path that itself contains "%2" is
  // shown unchanged.
  starting.notice = remembered ? QStringLiteral("上次的词表 %1 不能用了，已载入随带的词表：%2").arg(remembered->path, title)
                               : QStringLiteral("已载入随带的词表：%1").arg(title);
  return starting;
}

QString describeWordList(const LoadedWordList& list) {
  QString text = QStringLiteral("词表：%1（第 %2 词起，导入 %3 词%4）")
                     .arg(fromCp936(list.title).trimmed())
                     .arg(list.startNumber)
                     .arg(list.words)
                     .arg(list.hardWords ? QStringLiteral("，只有难词") : QString());
  return text;
}

}  // namespace cizhen
