#pragma once
// Word lists as rows of a spreadsheet: comma- or tab-separated values, as spreadsheets and
// Anki's text export write them. A field may be quoted, with separators, line breaks and
// doubled quotes inside, as RFC 4180 has it. A header row ("word,meaning", "单词,释义",
// "Front,Back", ...) names the columns; without one the first column holds the word and the
// second its meaning. Anki's header lines at the file's start ("#separator:tab", "#html:true",
// "#columns:...", "#tags column:3", "#deck:...") say how to read the rest.

#include <QByteArrayView>
#include <QChar>
#include <QString>

#include "vocabulary/WordEntries.h"

namespace cizhen {

// `separator` is the one the file's name suggests (',' or '\t'); a header line names another,
// and a ".csv" file whose first row holds no comma may be separated by tabs or semicolons.
EntriesReading readDelimitedText(QByteArrayView bytes, QChar separator, const ReadingLimits& limits = {});

// A text file's characters: UTF-8 or UTF-16 after a byte-order mark, UTF-8 on the evidence the
// game's word files are judged by (Utf8Evidence), GB2312 otherwise.
QString decodeTextFile(QByteArrayView bytes);

}  // namespace cizhen
