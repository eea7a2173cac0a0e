// Fuzzes the KVTML reader over arbitrary bytes, with limits low enough to reach.

#include <cstddef>
#include <cstdint>

#include "fuzz/WordEntriesCheck.h"
#include "vocabulary/KvtmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const cizhen::ReadingLimits limits{.entries = 500, .nesting = 16};
  const QByteArrayView xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  cizhen::fuzz::checkEntries(cizhen::readKvtml(xml, limits), limits);
  return 0;
}
