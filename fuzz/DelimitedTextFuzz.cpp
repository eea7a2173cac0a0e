// Fuzzes the CSV and TSV reader over arbitrary bytes. The first byte picks the separator the
// file's name would suggest (comma or tab); the rest is the file.

#include <cstddef>
#include <cstdint>

#include "fuzz/WordEntriesCheck.h"
#include "vocabulary/DelimitedTextReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const cizhen::ReadingLimits limits{.entries = 500};
  const QChar separator = (data[0] & 1) != 0 ? u'\t' : u',';
  const QByteArrayView text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  cizhen::fuzz::checkEntries(cizhen::readDelimitedText(text, separator, limits), limits);
  return 0;
}
