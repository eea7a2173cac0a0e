/*
 * Leads a package from zip to word entries: the archive is opened and its names checked, one
 * collection is unpacked into memory, and its bytes go on to the SQLite reader. A refusal at any
 * stage ends the reading with that stage's reason.
 */
#include "vocabulary/anki/AnkiPackageReader.h"

#include "vocabulary/anki/AnkiCollection.h"
#include "vocabulary/anki/PackageArchive.h"
#include "vocabulary/anki/ZstdFrames.h"

namespace cizhen {

namespace {

const QString kPackedCollection = QStringLiteral("collection.anki21b");
const QString kCollection = QStringLiteral("collection.anki21");
const QString kOldestCollection = QStringLiteral("collection.anki2");

Unpacked collectionOf(PackageArchive& archive, qint64 limit) {
  if (archive.contains(kPackedCollection)) {
    const Unpacked packed = archive.read(kPackedCollection, limit);
    // A packed collection that fails to read is not replaced by an older one, which may hold only
    // the request to update.
    if (!packed.bytes) return packed;
    // The limit applies twice: to the zstd data taken from the zip and again to what it unpacks
    // to.
    return unpackZstd(*packed.bytes, limit, kPackedCollection);
  }
  for (const QString& name : {kCollection, kOldestCollection})
    if (archive.contains(name)) return archive.read(name, limit);
  return {{}, QStringLiteral("不是 Anki 词包：里面没有集合（collection.anki21b、collection.anki21 或 collection.anki2）")};
}

}  // namespace

EntriesReading readAnkiPackage(QIODevice& package, const ReadingLimits& limits) {
  PackageArchive archive(package);
  if (const QString refusal = archive.open(limits); !refusal.isEmpty()) return EntriesReading::refused(refusal);
  Unpacked collection = collectionOf(archive, limits.unpackedBytes);
  if (!collection.bytes) return EntriesReading::refused(collection.refusal);
  return readAnkiCollection(std::move(*collection.bytes), limits);
}

}  // namespace cizhen
