/*
 * Runs a small state machine over a word file's lines, taking pairs of a word and its meaning into
 * table slots or into a numbered listing. importWords hands each line to Importer::take until that
 * returns false or the lines end, then calls finish once, which moves the result out.
 * linePosition_ ties the steps together: odd means a word line, even a meaning line, and it
 * advances only on lines that are taken. Table mode writes straight into the caller's table; list
 * mode leaves the table alone.
 */
#include "vocabulary/WordImport.h"

#include "platform/Cp936.h"

namespace cizhen {

namespace {

constexpr int kWordLimit = WordTable::kSlots;

QByteArray number(int value) { return QByteArray::number(value); }

// The running state of one import, named as the import's counters are.
class Importer {
 public:
  // linePosition_ starts at 0 in list mode, where a title that is taken is listed as pair 0, and
  // at 1 in table mode, whose first taken line is a word.
  Importer(const ImportOptions& options, WordTable& table)
      : options_(options),
        table_(table),
        fontParity_(options.fontChoice % 2 != 0 ? 1 : 0),
        linePosition_(options.startNumber == 0 ? 0 : 1) {
    if (writesSideFiles(options)) result_.sideFiles.emplace();
  }

  // Takes one line; false when reading must stop.
  bool take(const QByteArray& rawLine) {
    // An empty line has no first byte to read; the '\n' put in its place never matches '9'.
    const char marker = rawLine.isEmpty() ? '\n' : rawLine[0];
    const QByteArray text = linePosition_ % 2 != 0 ? rawLine.mid(1) : rawLine;
    ++linesRead_;
    if (options_.startNumber == 0 && linesRead_ > kListModeLineLimit) {
      result_.overLineLimit = true;
      return false;
    }
    if (linesRead_ == 1) result_.title = rawLine;
    if (!updateHardWordState(marker)) return true;
    if (linesRead_ < 2LL * options_.startNumber) return true;
    const int pairNumber = (linePosition_ + 1) / 2;
    if (options_.startNumber == 0) {
      listLine(pairNumber, marker, text);
      return true;
    }
    if (options_.startNumber > 0) return tableLine(pairNumber, text);
    return true;  // a negative start number takes lines but does nothing with them
  }

  ImportResult finish() {
    // Words and meanings count their slots separately; a file that ends on a word line leaves the
    // word count one ahead, and that slot still counts as written.
    result_.slotsWritten = std::max(nextWordSlot_, nextMeaningSlot_);
    return std::move(result_);
  }

 private:
  // With hard-word mode on, a line marked "9" opens a pair: it and the next line are taken,
  // the line after closes the pair. Returns whether the line may be taken.
  bool updateHardWordState(char marker) {
    const bool hardMode = options_.hardWordToggle % 2 != 0;
    if (!hardMode) pairState_ = 1;
    // The pair is closed before the current line's marker is looked at, so a hard word directly
    // after another pair opens its own.
    if (pairState_ == 2) {
      pairState_ = 0;
      markCount_ = 0;
    }
    if (hardMode) {
      if (marker == '9') ++markCount_;
      if (markCount_ == 1) ++pairState_;
    }
    return pairState_ >= 1;
  }

  void appendNumbered(int pairNumber, const QByteArray& text) { result_.lineList.append(number(pairNumber) + "  " + text); }

  bool tableLine(int pairNumber, const QByteArray& text) {
    if (storedWords_ >= kWordLimit) ++storedWords_;  // passes 50 only on the line after the 50th word
    appendNumbered(pairNumber, text);
    if (linePosition_ % 2 != 0 && storedWords_ < kWordLimit) {
      ++storedWords_;
      storeWord(text);
    } else if (linePosition_ % 2 == 0) {
      storeMeaning(text);
    }
    // The 50th word brings the count to 50 and its meaning line to 51, with that meaning already
    // stored; stopping any earlier would leave the last word without it.
    if (storedWords_ > kWordLimit) return false;
    ++linePosition_;
    return true;
  }

  void storeWord(const QByteArray& text) {
    if (!WordTable::isSlot(nextWordSlot_)) return;
    const int slot = nextWordSlot_++;
    const DisplayLines lines = splitWord(text, fontParity_);
    table_.word[slot] = text;
    table_.wordLength[slot] = static_cast<int>(text.size());
    table_.wordLine1[slot] = lines.line1;
    table_.wordLine2[slot] = lines.line2;
    result_.tableList.append(text);
  }

  void storeMeaning(const QByteArray& text) {
    if (!WordTable::isSlot(nextMeaningSlot_)) return;
    const int slot = nextMeaningSlot_++;
    table_.meaning[slot] = text;
    table_.posClass[slot] = partOfSpeechClass(text);
    result_.tableList.append(text);
    result_.tableList.append(number(table_.posClass[slot]));
  }

  void listLine(int pairNumber, char marker, const QByteArray& text) {
    appendNumbered(pairNumber, text);
    if (SideFiles* files = result_.sideFiles ? &*result_.sideFiles : nullptr) {
      if (linePosition_ % 2 != 0) {
        // The line "9abandon" as pair 1 adds "1 abandon" and three spaces here, and "@abandon" to
        // the hard words.
        files->numberedWords += number(pairNumber) + " " + text + "   ";
        if (marker == '9') {
          files->hardWords += "@" + text + "\n";
          hardWordWritten_ = true;
        }
      } else {
        files->numberedMeanings += number(pairNumber) + " " + text + "   ";
        if (hardWordWritten_) {
          files->hardWords += text + "\n";
          hardWordWritten_ = false;
        }
      }
    }
    ++linePosition_;
  }

  const ImportOptions& options_;
  WordTable& table_;
  const int fontParity_;
  ImportResult result_;
  long long linesRead_ = 0;
  int storedWords_ = 0;
  int nextWordSlot_ = 0;
  int nextMeaningSlot_ = 0;
  int linePosition_;
  int pairState_ = 0;
  int markCount_ = 0;
  // Carries a hard word over to its meaning line, which has no marker of its own.
  bool hardWordWritten_ = false;
};

}  // namespace

QByteArray wordFileToCp936(const QByteArray& fileContent) { return textFileAsCp936(fileContent); }

ImportResult importWords(TextLineReader& lines, const ImportOptions& options, WordTable& table) {
  Importer importer(options, table);
  for (QByteArray line; lines.next(line);)
    if (!importer.take(line)) break;
  return importer.finish();
}

ImportResult importWords(const QByteArray& cp936Text, const ImportOptions& options, WordTable& table) {
  TextLineReader lines(cp936Text);
  return importWords(lines, options, table);
}

DisplayLines splitWord(const QByteArray& word, int fontParity) {
  const qsizetype length = word.size();
  const int p = fontParity;
  if (length <= 8) return {word, {}};
  // Lengths are in bytes. A 12-byte word splits 9 + 3 with parity 0 and 11 + 1 with parity 1.
  if (length <= 18) {
    const int first = 9 + 2 * p;
    return {word.left(first), length <= first ? QByteArray() : word.mid(first, 18 - first)};
  }
  // Two lines of 13 or 16 bytes hold at most 26 or 32; the rest of a longer word is in neither
  // line, though storeWord keeps it in the table's word.
  const int width = 13 + 3 * p;
  return {word.left(width), word.mid(width, width)};
}

int partOfSpeechClass(const QByteArray& meaning) {
  // The letter may stand anywhere, and the order of the tests decides: "adv." gives 1 because 'v'
  // comes before 'a', "conj." gives 0 and "adj." 2.
  if (meaning.contains('n')) return 0;
  if (meaning.contains('v')) return 1;
  if (meaning.contains('a')) return 2;
  return -1;
}

}  // namespace cizhen
