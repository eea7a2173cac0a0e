#pragma once
// Unpacking zstd, in which newer Anki versions keep the collection of a package
// ("collection.anki21b"): bounded, since a frame of a few kilobytes can unpack to gigabytes.

#include <QByteArrayView>

#include "vocabulary/anki/PackageArchive.h"

namespace cizhen {

// The bytes of all the frames in `packed`, when they come to at most `limit` bytes and the
// last frame is whole.
Unpacked unpackZstd(QByteArrayView packed, qint64 limit, const QString& name);

}  // namespace cizhen
