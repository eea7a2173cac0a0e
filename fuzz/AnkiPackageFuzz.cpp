// Fuzzes the reading of Anki packages at each of its layers, picked by the first byte: 0 the
// zip archive and all inside it, 1 the collection's database alone, 2 the zstd frames alone. A
// mutation of a zip rarely gets past its checksums to the database, so the layers below are
// also fed directly. The limits are low, so that bombs meet them within the time of a run.

#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "fuzz/WordEntriesCheck.h"
#include "vocabulary/anki/AnkiCollection.h"
#include "vocabulary/anki/AnkiPackageReader.h"
#include "vocabulary/anki/ZstdFrames.h"

namespace {

const cizhen::ReadingLimits kLimits{.entries = 500, .packageFiles = 64, .unpackedBytes = 4 * 1024 * 1024, .databaseSteps = 2000000};

// QuaZip warns of every broken archive; each input would print one.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qInstallMessageHandler(quiet);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  switch (data[0] % 3) {
    case 0: {
      QBuffer package;
      package.setData(bytes);
      package.open(QIODevice::ReadOnly);
      cizhen::fuzz::checkEntries(cizhen::readAnkiPackage(package, kLimits), kLimits);
      break;
    }
    case 1: cizhen::fuzz::checkEntries(cizhen::readAnkiCollection(bytes, kLimits), kLimits); break;
    default: {
      const cizhen::Unpacked unpacked = cizhen::unpackZstd(bytes, kLimits.unpackedBytes, QStringLiteral("collection.anki21b"));
      cizhen::fuzz::require(unpacked.bytes.has_value() == unpacked.refusal.isEmpty());
      cizhen::fuzz::require(!unpacked.bytes || unpacked.bytes->size() <= kLimits.unpackedBytes);
    }
  }
  return 0;
}
