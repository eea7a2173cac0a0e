/*
 * Tells a word file's format from its first bytes and its path, and turns such a file into the
 * game's CP936 list text. The format detectFileFormat finds is passed to convertWordList, which
 * opens the file again, has the format's reader collect the entries and lays them out through
 * gameListText. Failures come back as a WordFileRefusal, to be tested before the format or the
 * text is used.
 */
#include "vocabulary/WordListConversion.h"

#include <QFileInfo>

#include "platform/RegularFile.h"
#include "platform/TextLineReader.h"
#include "vocabulary/AnkiPackageModule.h"
#include "vocabulary/DelimitedTextReader.h"
#include "vocabulary/GameListText.h"
#include "vocabulary/JsonDictionaryReader.h"
#include "vocabulary/KvtmlReader.h"

namespace cizhen {

namespace {

EntriesReading readEntries(QIODevice& file, WordListFormat format, const ReadingLimits& limits) {
  // The package reader works on the open device itself; the other formats are loaded whole first.
  if (format == WordListFormat::AnkiPackage) return readAnkiPackageWithModule(file, limits);
  const QByteArray bytes = file.readAll();
  switch (format) {
    case WordListFormat::Kvtml: return readKvtml(bytes, limits);
    case WordListFormat::JsonDictionary: return readJsonDictionary(bytes, limits);
    case WordListFormat::Csv: return readDelimitedText(bytes, u',', limits);
    case WordListFormat::Tsv: return readDelimitedText(bytes, u'\t', limits);
    case WordListFormat::GameList:
    case WordListFormat::AnkiPackage: break;
  }
  return EntriesReading::refused(QStringLiteral("不认识的格式"));
}

}  // namespace

WordFileRefusal refusalOf(FileProblem problem) {
  switch (problem) {
    case FileProblem::None: return WordFileRefusal::None;
    case FileProblem::NotARegularFile: return WordFileRefusal::NotARegularFile;
    case FileProblem::TooLarge: return WordFileRefusal::TooLarge;
    case FileProblem::CannotOpen: break;
  }
  return WordFileRefusal::CannotOpen;
}

DetectedFormat detectFileFormat(const QString& path) {
  // The format is not known yet, so the package bound applies here; convertWordList applies the
  // bound of the format found.
  const RegularFile opened = openRegularFile(path, kLargestPackage);
  if (opened.problem != FileProblem::None) return {refusalOf(opened.problem)};
  return {WordFileRefusal::None, detectWordListFormat(opened.file->read(kFormatEvidenceBytes), path)};
}

ConvertedWordList convertWordList(const QString& path, WordListFormat format, const ReadingLimits& limits) {
  ConvertedWordList converted;
  const bool package = format == WordListFormat::AnkiPackage;
  RegularFile opened = openRegularFile(path, package ? kLargestPackage : kLargestWordFile);
  converted.refusal = refusalOf(opened.problem);
  if (!opened.file) return converted;
  if (format == WordListFormat::GameList) {
    converted.text = textFileAsCp936(opened.file->readAll());
    return converted;
  }
  const EntriesReading reading = readEntries(*opened.file, format, limits);
  if (!reading.read()) {
    converted.refusal = WordFileRefusal::Unreadable;
    converted.reason = reading.refusal;
    return converted;
  }
  // Only the last suffix is dropped, "unit.1.csv" giving "unit.1"; the list's own title may be
  // empty.
  const GameListText text = gameListText(reading.list, QFileInfo(path).completeBaseName());
  // A file can be read without an error and still give no usable pair, which is reported apart
  // from Unreadable.
  if (text.entries == 0) {
    converted.refusal = WordFileRefusal::NoWordPairs;
    return converted;
  }
  converted.text = text.text;
  converted.replacedIn = text.replacedIn;
  return converted;
}

}  // namespace cizhen
