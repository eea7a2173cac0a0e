// Fuzzes the word-file import over arbitrary bytes, in every combination of its options, and
// the line reader: read in pieces, as files are, a text gives the lines it gives whole.
// The first byte picks the options and the size of the pieces; the rest is the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/TextLineReader.h"
#include "vocabulary/WordImport.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

QList<QByteArray> linesOf(cizhen::TextLineReader& reader) {
  QList<QByteArray> lines;
  for (QByteArray line; reader.next(line);) {
    require(line.size() <= cizhen::TextLineReader::kReadLimit);
    require(!line.contains(cizhen::TextLineReader::kEndOfText));
    lines.append(line);
  }
  return lines;
}

void requireSameLinesInPieces(const QByteArray& text, qsizetype pieceSize, cizhen::TextLineReader::Cut cut) {
  cizhen::TextLineReader whole(text, cut);
  qsizetype offset = 0;
  cizhen::TextLineReader pieces(
      [&] {
        const QByteArray piece = text.mid(offset, pieceSize);
        offset += piece.size();
        return piece;
      },
      cut);
  require(linesOf(whole) == linesOf(pieces));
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

  for (const auto cut : {cizhen::TextLineReader::Cut::AtByte, cizhen::TextLineReader::Cut::BetweenCharacters})
    requireSameLinesInPieces(file, 1 + (choice & 7), cut);

  cizhen::WordTable table;
  const cizhen::ImportResult result = cizhen::importWords(cizhen::wordFileToCp936(file), options, table);

  require(result.slotsWritten >= 0 && result.slotsWritten <= cizhen::WordTable::kSlots);
  require(result.sideFiles.has_value() == cizhen::writesSideFiles(options));
  if (options.startNumber != 0) require(result.tableList.size() <= 3 * cizhen::WordTable::kSlots);
  for (int slot = 0; slot < cizhen::WordTable::kSlots; ++slot) {
    require(table.wordLength[slot] == table.word[slot].size());
    require(table.wordLine1[slot].size() + table.wordLine2[slot].size() <= table.word[slot].size());
    require(table.posClass[slot] >= -1 && table.posClass[slot] <= 2);
  }
  return 0;
}
