#pragma once
// Anki packages (.apkg, and .colpkg for a whole collection): a zip holding the collection, an
// SQLite database, beside the pictures and sounds, which are not read.
//
// Anki since 2.1.50 writes the collection zstd-packed as "collection.anki21b" and, for older
// versions, a "collection.anki2" that holds one note asking the learner to update; versions
// before wrote "collection.anki21", or only "collection.anki2". The newest one there is read.

#include "vocabulary/WordEntries.h"

class QIODevice;

namespace cizhen {

// `package` is open for reading and can seek.
EntriesReading readAnkiPackage(QIODevice& package, const ReadingLimits& limits = {});

}  // namespace cizhen
