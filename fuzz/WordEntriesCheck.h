#pragma once
// What every reader of another program's list must hold to, whatever the file: its entries
// become a list text of the game's own that the game reads back line for line, a title line
// and two lines an entry, each at most one read long and in GB2312, and the import of that
// text fills no more slots than there are entries.

#include <cstdlib>

#include "platform/TextLineReader.h"
#include "vocabulary/GameListText.h"
#include "vocabulary/WordEntries.h"
#include "vocabulary/WordImport.h"

namespace cizhen::fuzz {

inline void require(bool condition) {
  if (!condition) std::abort();
}

inline bool isGb2312Line(const QByteArray& line) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x20 || byte == 0x7f) return false;
    if (byte < 0x80) continue;
    if (i + 1 >= line.size()) return false;
    const auto trail = static_cast<unsigned char>(line[++i]);
    const bool row = (byte >= 0xa1 && byte <= 0xa9) || (byte >= 0xb0 && byte <= 0xf7);
    if (!row || trail < 0xa1 || trail > 0xfe) return false;
  }
  return true;
}

inline void checkEntries(const EntriesReading& reading, const ReadingLimits& limits) {
  if (!reading.read()) {
    require(reading.list.entries.isEmpty());
    return;
  }
  require(reading.list.entries.size() <= limits.entries);
  const GameListText text = gameListText(reading.list, QStringLiteral("fuzz"));
  require(text.entries <= reading.list.entries.size());
  require(text.replacedIn <= text.entries);
  TextLineReader lines(text.text);
  int count = 0;
  for (QByteArray line; lines.next(line); ++count) {
    require(line.size() <= TextLineReader::kReadLimit);
    require(isGb2312Line(line));
    require(count == 0 || (count % 2 == 1 ? line.size() >= 2 : !line.isEmpty()));  // a marker and a word; a meaning
  }
  require(count == 1 + 2 * text.entries);
  WordTable table;
  const ImportResult result = importWords(text.text, {}, table);
  require(result.slotsWritten <= text.entries);
}

}  // namespace cizhen::fuzz
