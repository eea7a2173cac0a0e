// Fuzzes the reader of the typing trainers' JSON dictionaries over arbitrary bytes.

#include <cstddef>
#include <cstdint>

#include "fuzz/WordEntriesCheck.h"
#include "vocabulary/JsonDictionaryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const cizhen::ReadingLimits limits{.entries = 500, .nesting = 16};
  const QByteArrayView json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  cizhen::fuzz::checkEntries(cizhen::readJsonDictionary(json, limits), limits);
  return 0;
}
