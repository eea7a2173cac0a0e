// The entry point of libcizhen-anki.so (vocabulary/AnkiPackageModule.h): an Anki package read
// with the zip, zstd and SQLite libraries that only this module brings.

#include "vocabulary/AnkiPackageModule.h"
#include "vocabulary/anki/AnkiPackageReader.h"

extern "C" Q_DECL_EXPORT void cizhen_read_anki_package(QIODevice& package, const cizhen::ReadingLimits& limits,
                                                       cizhen::EntriesReading& reading) {
  reading = cizhen::readAnkiPackage(package, limits);
}
