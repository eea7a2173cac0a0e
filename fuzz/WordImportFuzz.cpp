// Fuzzes the word-file import over arbitrary bytes, in every combination of its options.
// The first byte picks the options; the rest is the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "vocabulary/WordImport.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  static const int kStartNumbers[] = {-1, 0, 1, 2, 3, 25, 50, 1000};
  const cizhen::ImportOptions options{.startNumber = kStartNumbers[choice & 7],
                                      .saveToggle = (choice >> 3) & 1,
                                      .hardWordToggle = (choice >> 4) & 1,
                                      .fontChoice = (choice >> 5) & 7};
  const QByteArray file(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  cizhen::WordTable table;
  const cizhen::ImportResult result = cizhen::importWords(cizhen::wordFileToCp936(file), options, table);

  require(result.slotsWritten >= 0 && result.slotsWritten <= cizhen::WordTable::kSlots);
  require(result.sideFiles.has_value() == cizhen::writesSideFiles(options));
  if (options.startNumber != 0) require(result.memo2.size() <= 3 * cizhen::WordTable::kSlots);
  for (int slot = 0; slot < cizhen::WordTable::kSlots; ++slot) {
    require(table.wordLength[slot] == table.word[slot].size());
    require(table.wordLine1[slot].size() + table.wordLine2[slot].size() <= table.word[slot].size());
    require(table.posClass[slot] >= -1 && table.posClass[slot] <= 2);
  }
  return 0;
}
