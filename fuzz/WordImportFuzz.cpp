// Fuzzes the word-file import over arbitrary bytes, in every combination of its options, and
// the line reader: read in pieces, as files are, a text gives the lines it gives whole. The
// same bytes are also read whole, as choosing words by memory reads a list, and a new learner's
// table is filled from them.
// The first byte picks the options and the size of the pieces; the rest is the file.

#include <QSet>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/TextLineReader.h"
#include "vocabulary/StudyWords.h"
#include "vocabulary/WordImport.h"
#include "vocabulary/WordList.h"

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

void requireTableHolds(const cizhen::WordTable& table, const QList<cizhen::ListWord>& words) {
  for (int slot = 0; slot < cizhen::WordTable::kSlots; ++slot) {
    const bool held = slot < words.size();
    require(table.word[slot] == (held ? words[slot].word : QByteArray()));
    require(table.wordLength[slot] == table.word[slot].size());
    require(table.wordLine1[slot].size() + table.wordLine2[slot].size() <= table.word[slot].size());
  }
}

// Every word read once, in file order, numbered as the start number counts; a new learner gets
// the words from the start number, at most a table's worth.
void requireWholeListReads(const QByteArray& cp936, int startNumber, int fontChoice) {
  const cizhen::WordList list = cizhen::wordListOf(cp936);
  QSet<QByteArray> seen;
  int lastNumber = 0;
  for (const cizhen::ListWord& word : list.words) {
    require(!word.word.isEmpty() && !seen.contains(word.word));
    require(word.number > lastNumber);
    seen.insert(word.word);
    lastNumber = word.number;
  }
  const QList<cizhen::ListWord> chosen = cizhen::chooseByMemory({list, startNumber, false}, {}, cizhen::Fsrs(), QDate(2025, 3, 1));
  require(chosen.size() <= cizhen::WordTable::kSlots);
  for (const cizhen::ListWord& word : chosen) require(word.number >= startNumber);
  cizhen::WordTable table;
  cizhen::fillTable(table, chosen, fontChoice);
  requireTableHolds(table, chosen);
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
  requireWholeListReads(cizhen::wordFileToCp936(file), options.startNumber, options.fontChoice);
  return 0;
}
