#pragma once
// The words of a list in another program's format, as its reader finds them: a word, its
// meaning and whether the learner marked it hard, in Unicode, before anything is cut to what
// the board shows. The import turns them into the game's own list text (GameListText.h).

#include <QList>
#include <QString>
#include <QtGlobal>

namespace cizhen {

struct WordEntry {
  QString word;
  QString meaning;
  bool hard = false;
};

struct WordEntries {
  QString title;  // the list's own title; empty when the file names none
  QList<WordEntry> entries;
};

// What a reader makes of a file: the entries, or why it took none. A reader never hands back
// part of a file it could not read to the end.
struct EntriesReading {
  WordEntries list;
  QString refusal;  // empty when the file was read

  bool read() const { return refusal.isEmpty(); }
  static EntriesReading refused(const QString& why) { return {{}, why}; }
};

// The bounds a reader keeps to whatever a file says of itself. The defaults are the game's;
// tests and the fuzz targets pass smaller ones to reach them with small inputs.
struct ReadingLimits {
  // Entries a list may hold: twice what list mode can show (kListModeLineLimit lines), so that
  // table mode reads any list that list mode could read in two parts.
  qsizetype entries = 200000;
  // How deep elements (KVTML) or arrays and objects (JSON) may stand inside one another. A
  // KVTML file of the KDE trainers goes about 8 deep, a typing trainer's dictionary 3.
  int nesting = 32;
  // Files inside a package: an Anki package holds one for each picture and sound besides
  // the collection, so a large illustrated deck has tens of thousands.
  qsizetype packageFiles = 100000;
  // The collection's size once unpacked, against zip and zstd bombs: a collection of 200,000
  // notes of two short fields takes about 25 MB, more with its cards' review history.
  qint64 unpackedBytes = 128 * 1024 * 1024;
  // Steps of the database engine for reading the notes: a hostile collection's query must
  // end. Reading 200,000 notes takes about 800,000.
  qint64 databaseSteps = 50 * 1000 * 1000;
};

}  // namespace cizhen
