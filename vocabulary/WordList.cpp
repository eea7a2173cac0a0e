#include "vocabulary/WordList.h"

#include <QSet>

#include "platform/TextLineReader.h"
#include "vocabulary/WordFileImport.h"
#include "vocabulary/WordListConversion.h"

namespace cizhen {

namespace {

WordList readWords(TextLineReader& lines) {
  WordList list;
  QSet<QByteArray> seen;
  QByteArray line;
  if (!lines.next(line)) return list;
  list.title = line;
  // After the title, a word line (its marker byte, then the word) and a meaning line a word.
  for (int number = 1; list.words.size() < kMostListWords && lines.next(line); ++number) {
    ListWord entry{line.mid(1), {}, line.startsWith('9'), number};
    if (lines.next(line)) entry.meaning = line;
    if (entry.word.isEmpty() || seen.contains(entry.word)) continue;
    seen.insert(entry.word);
    list.words.append(std::move(entry));
  }
  return list;
}

}  // namespace

WordList wordListOf(const QByteArray& cp936Text) {
  TextLineReader lines(cp936Text);
  return readWords(lines);
}

std::optional<WordList> readWordList(const QString& path) {
  // A list in another program's format is read as the game's own list text it converts to, the
  // text the import reads, so that both see the same words.
  const DetectedFormat detected = detectFileFormat(path);
  if (detected.refusal != WordFileRefusal::None) return std::nullopt;
  if (detected.format != WordListFormat::GameList) {
    const ConvertedWordList converted = convertWordList(path, detected.format);
    if (converted.refusal != WordFileRefusal::None) return std::nullopt;
    return wordListOf(converted.text);
  }
  TextFile file = openTextFile(path, kLargestWordFile);
  if (!file.lines) return std::nullopt;
  return readWords(*file.lines);
}

}  // namespace cizhen
