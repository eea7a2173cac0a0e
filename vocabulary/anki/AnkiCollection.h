#pragma once
// The notes of an Anki collection: an SQLite database whose table "notes" holds each note's
// fields in "flds", separated by the byte 0x1f, and its tags in "tags". The first field is the
// word, the second its meaning, both HTML that may hold "[sound:...]" tags; a note tagged
// "marked" or "leech" (Anki's mark for a card the learner keeps failing) is a hard word. The
// title is the name of the deck the first card is in.

#include <QByteArray>

#include "vocabulary/WordEntries.h"

namespace cizhen {

// `database` is the collection file's bytes. It is read in memory, read-only, with triggers and
// views off and a bounded number of steps, since a package can hold any database at all.
EntriesReading readAnkiCollection(QByteArray database, const ReadingLimits& limits = {});

}  // namespace cizhen
