// The import of word files into the word table: table mode, list mode, hard words, the start
// number, the split of words into display lines, and when reading stops; GB2312 and UTF-8
// files; and word files and side files on disk that are not what they should be.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <csignal>

#include "support/TempFolder.h"
#include "support/WordFiles.h"
#include "vocabulary/WordFileImport.h"
#include "vocabulary/WordImport.h"

namespace cizhen {
namespace {

using testing::cp936Lines;
using testing::numberedWordFile;
using testing::wordFile;

// A start number of 1 or more selects table mode and names the first word of the file to take.
ImportOptions tableMode(int start = 1) { return {.startNumber = start}; }
// Start number 0 selects list mode. The save toggle decides whether the result carries side files;
// the lines in memo1 are the same either way.
ImportOptions listMode(bool save = true) { return {.startNumber = 0, .saveToggle = save ? 1 : 0}; }

const QByteArray kFiveWords = wordFile(
    "五个单词",
    {{" apple", "n. 苹果"}, {" run", "vi. 跑"}, {" quickly", "adv. 很快地"}, {" beautiful", "adj. 美丽的"}, {" on", "prep. 在…之上"}});

TEST(WordImport, TitleOnlyFileFillsNothingAndListModeShowsTheTitleUnderZero) {
  WordTable table;
  const ImportResult tabled = importWords("单词表\n", tableMode(), table);
  EXPECT_TRUE(tabled.lineList.isEmpty());
  EXPECT_TRUE(tabled.tableList.isEmpty());
  EXPECT_EQ(tabled.slotsWritten, 0);

  const ImportResult list = importWords(cp936("单词表\n"), listMode(), table);
  EXPECT_EQ(list.lineList, cp936Lines({"0  单词表"}));
  EXPECT_EQ(list.sideFiles->numberedMeanings, cp936("0 单词表   "));
  EXPECT_TRUE(list.sideFiles->numberedWords.isEmpty());
}

TEST(WordImport, TableModeFillsTheColumnsAndBothLists) {
  WordTable table;
  const ImportResult result = importWords(kFiveWords, tableMode(), table);
  EXPECT_EQ(result.lineList.mid(0, 4), cp936Lines({"1  apple", "1  n. 苹果", "2  run", "2  vi. 跑"}));
  EXPECT_EQ(result.tableList.mid(0, 6), cp936Lines({"apple", "n. 苹果", "0", "run", "vi. 跑", "1"}));
  EXPECT_EQ(result.slotsWritten, 5);
  EXPECT_EQ(table.word[3], "beautiful");
  EXPECT_EQ(table.wordLength[3], 9);
  EXPECT_EQ(table.meaning[4], cp936("prep. 在…之上"));
  EXPECT_FALSE(result.sideFiles.has_value());
}

TEST(WordImport, StartNumberSkipsTheWordsBeforeIt) {
  WordTable table;
  const ImportResult third = importWords(kFiveWords, tableMode(3), table);
  EXPECT_EQ(third.lineList.front(), cp936("1  quickly"));
  EXPECT_EQ(table.word[0], "quickly");
  EXPECT_EQ(third.slotsWritten, 3);

  WordTable untouched;
  untouched.word[0] = "kept";
  const ImportResult negative = importWords(kFiveWords, tableMode(-2), untouched);
  EXPECT_TRUE(negative.lineList.isEmpty());
  EXPECT_TRUE(negative.tableList.isEmpty());
  EXPECT_FALSE(negative.sideFiles.has_value());
  EXPECT_EQ(untouched.word[0], "kept");
}

TEST(WordImport, SixtyWordsFillFiftySlotsAndReadingStopsAfterTheFiftiethMeaning) {
  WordTable table;
  const ImportResult result = importWords(numberedWordFile(60), tableMode(), table);
  EXPECT_EQ(result.slotsWritten, 50);
  EXPECT_EQ(table.word[49], "w50");
  EXPECT_EQ(table.meaning[49], "n. m50");
  EXPECT_EQ(result.lineList.size(), 100);
  EXPECT_EQ(result.lineList.back(), "50  n. m50");
  EXPECT_EQ(result.tableList.size(), 150);
}

TEST(WordImport, LineEndsDoNotChangeTheResult) {
  const QByteArray lf = wordFile("t", {{" cat", "n. 猫"}, {" dog", "n. 狗"}});
  QByteArray crlf = wordFile("t", {{" cat", "n. 猫"}, {" dog", "n. 狗"}}, "\r\n");
  QByteArray noFinalEnd = lf.chopped(1);
  WordTable a, b, c;
  const ImportResult ra = importWords(lf, tableMode(), a);
  EXPECT_EQ(importWords(crlf, tableMode(), b).lineList, ra.lineList);
  EXPECT_EQ(importWords(noFinalEnd, tableMode(), c).lineList, ra.lineList);
  EXPECT_EQ(c.meaning[1], cp936("n. 狗"));
  EXPECT_EQ(b.word, a.word);
  EXPECT_EQ(b.meaning, a.meaning);
}

TEST(WordImport, ALineOver99BytesGoesOnAsTheNextLine) {
  const QByteArray longMeaning = "n. " + QByteArray(147, 'x');  // 150 bytes
  const QByteArray file = "t\n abc\n" + longMeaning + "\n def\nn. d\n";
  WordTable table;
  const ImportResult result = importWords(file, tableMode(), table);
  EXPECT_EQ(table.meaning[0], longMeaning.left(99));
  // The 51 bytes left over are read as the next word line: its first byte is the marker.
  EXPECT_EQ(table.word[1], QByteArray(50, 'x'));
  EXPECT_EQ(table.meaning[1], " def");
  EXPECT_EQ(result.lineList[2], "2  " + QByteArray(50, 'x'));
}

struct SplitCase {
  int length;
  int parity;
  // When the two add up to less than the length, the remaining bytes are not shown.
  int line1, line2;  // bytes shown on each line
};
void PrintTo(const SplitCase& c, std::ostream* out) { *out << "length " << c.length << " parity " << c.parity; }

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, WordIsSplitIntoDisplayLines) {
  const SplitCase& c = GetParam();
  QByteArray word;
  // Neighbouring letters differ, so a cut one byte too early or too late shows up in the
  // comparison.
  for (int i = 0; i < c.length; ++i) word += char('a' + i % 26);
  const DisplayLines lines = splitWord(word, c.parity);
  EXPECT_EQ(lines.line1, word.left(c.line1));
  EXPECT_EQ(lines.line2, word.mid(c.line1, c.line2));
}

INSTANTIATE_TEST_SUITE_P(WordImport, SplitTest,
                         ::testing::Values(SplitCase{8, 0, 8, 0}, SplitCase{8, 1, 8, 0}, SplitCase{9, 0, 9, 0}, SplitCase{9, 1, 9, 0},
                                           SplitCase{11, 0, 9, 2}, SplitCase{11, 1, 11, 0}, SplitCase{12, 0, 9, 3}, SplitCase{12, 1, 11, 1},
                                           SplitCase{18, 0, 9, 9}, SplitCase{18, 1, 11, 7}, SplitCase{19, 0, 13, 6},
                                           SplitCase{19, 1, 16, 3}, SplitCase{30, 0, 13, 13}, SplitCase{30, 1, 16, 14}));

// Choice 2 is even and 5 is odd, so the 14 letters are cut as 9 + 5 and as 11 + 3. wordLength
// counts the whole word, not the first display line.
TEST(WordImport, FontChoiceParityPicksTheSplitAndLengthStaysWhole) {
  const QByteArray file = "t\n responsibility\nn. x\n";
  WordTable even, odd;
  importWords(file, {.startNumber = 1, .fontChoice = 2}, even);
  importWords(file, {.startNumber = 1, .fontChoice = 5}, odd);
  EXPECT_EQ(even.wordLine1[0], "responsib");
  EXPECT_EQ(even.wordLine2[0], "ility");
  EXPECT_EQ(odd.wordLine1[0], "responsibil");
  EXPECT_EQ(odd.wordLine2[0], "ity");
  EXPECT_EQ(odd.wordLength[0], 14);
}

TEST(WordImport, PartOfSpeechClassTestsNThenVThenA) {
  const struct {
    const char* meaning;
    int expected;
  } cases[] = {{"n. 苹果", 0},     {"pron. 他", 0},       {"vt. 放弃", 1}, {"adv. 很快地", 1},
               {"adj. 美丽的", 2}, {"prep. 在…之上", -1}, {"苹果", -1},    {"N. 大写不算", -1}};
  for (const auto& c : cases) EXPECT_EQ(partOfSpeechClass(cp936(c.meaning)), c.expected) << c.meaning;
}

const QByteArray kHardWords = wordFile(
    "难词表", {{" one", "n. 一"}, {"9two", "n. 二"}, {" three", "n. 三"}, {" four", "n. 四"}, {"9five", "n. 五"}, {" six", "n. 六"}});

TEST(WordImport, HardWordModeInTableModeTakesOnlyTheMarkedWords) {
  WordTable table;
  const ImportResult result = importWords(kHardWords, {.startNumber = 1, .hardWordToggle = 1}, table);
  EXPECT_EQ(result.lineList, cp936Lines({"1  two", "1  n. 二", "2  five", "2  n. 五"}));
  EXPECT_EQ(result.slotsWritten, 2);
  EXPECT_EQ(table.word[1], "five");
}

TEST(WordImport, HardWordModeInListModeStartsAtPositionZero) {
  WordTable table;
  const ImportResult result = importWords(kHardWords, {.startNumber = 0, .saveToggle = 1, .hardWordToggle = 1}, table);
  // The first taken line, a hard word line, takes position 0 and is handled as a meaning line.
  EXPECT_EQ(result.lineList, cp936Lines({"0  9two", "1  . 二", "1  9five", "2  . 五"}));
  EXPECT_EQ(result.sideFiles->numberedMeanings, cp936("0 9two   1 9five   "));
  EXPECT_EQ(result.sideFiles->numberedWords, cp936("1 . 二   2 . 五   "));
  EXPECT_TRUE(result.sideFiles->hardWords.isEmpty());
}

TEST(WordImport, ListModeWritesTheSideFilesByteForByte) {
  WordTable table;
  table.word[0] = "kept";
  const QByteArray file = wordFile("标题", {{" ab", "n. 甲"}, {"9cd", "v. 乙"}});
  const ImportResult result = importWords(file, listMode(), table);
  EXPECT_EQ(result.lineList, cp936Lines({"0  标题", "1  ab", "1  n. 甲", "2  cd", "2  v. 乙"}));
  EXPECT_EQ(result.sideFiles->numberedWords, "1 ab   2 cd   ");
  EXPECT_EQ(result.sideFiles->numberedMeanings, cp936("0 标题   1 n. 甲   2 v. 乙   "));
  EXPECT_EQ(result.sideFiles->hardWords, cp936("@cd\nv. 乙\n"));
  EXPECT_TRUE(result.tableList.isEmpty());
  EXPECT_EQ(table.word[0], "kept");  // list mode leaves the table alone

  const ImportResult unsaved = importWords(file, listMode(false), table);
  EXPECT_EQ(unsaved.lineList, result.lineList);
  EXPECT_FALSE(unsaved.sideFiles.has_value());
}

TEST(WordImport, ListModeReadsPastFiftyWords) {
  WordTable table;
  const ImportResult result = importWords(numberedWordFile(60), listMode(false), table);
  EXPECT_EQ(result.lineList.size(), 121);
  EXPECT_EQ(result.lineList.back(), "60  n. m60");
}

// An import writes the slots it has words for and does not clear the others, so after a list of
// one word slots 1 to 4 still hold the earlier list.
TEST(WordImport, ASecondShorterImportLeavesTheHigherSlots) {
  WordTable table;
  importWords(numberedWordFile(5), tableMode(), table);
  importWords(wordFile("t", {{" new", "n. 新"}}), tableMode(), table);
  EXPECT_EQ(table.word[0], "new");
  EXPECT_EQ(table.word[1], "w2");
  EXPECT_EQ(table.meaning[4], "n. m5");
}

TEST(WordImport, Utf8FilesGiveWhatTheSameListInGb2312Gives) {
  const QString text = QStringLiteral("英语词汇\n 苹果apple\nn. 苹果；果实\n9abandon\nvt. 放弃\n");
  const QByteArray gb2312 = toCp936(text);
  const QByteArray utf8 = text.toUtf8();
  const QByteArray marked = "\xef\xbb\xbf" + utf8;
  for (const ImportOptions& options : {tableMode(), listMode(), ImportOptions{.startNumber = 1, .hardWordToggle = 1}}) {
    WordTable expectedTable;
    const ImportResult expected = importWords(wordFileToCp936(gb2312), options, expectedTable);
    for (const QByteArray& file : {utf8, marked}) {
      WordTable table;
      const ImportResult result = importWords(wordFileToCp936(file), options, table);
      EXPECT_EQ(result.lineList, expected.lineList);
      EXPECT_EQ(result.tableList, expected.tableList);
      EXPECT_EQ(table.word, expectedTable.word);
      EXPECT_EQ(table.wordLength, expectedTable.wordLength);
      EXPECT_EQ(table.meaning, expectedTable.meaning);
      ASSERT_EQ(result.sideFiles.has_value(), expected.sideFiles.has_value());
      if (result.sideFiles) {
        EXPECT_EQ(result.sideFiles->numberedMeanings, expected.sideFiles->numberedMeanings);
      }
    }
  }
  EXPECT_EQ(wordFileToCp936(gb2312), gb2312);  // GB2312 is not valid UTF-8: read as it stands
  EXPECT_EQ(wordFileToCp936("\xef\xbb\xbfplain\n"), "plain\n");
  EXPECT_EQ(wordFileToCp936(QStringLiteral("n. 😀猫\n").toUtf8()), cp936("n. ?猫\n"));
}

// The players' short list: 猫, 水 and 去 are each, on their own, valid two-byte UTF-8.
const QString kShortList = QStringLiteral("Words\n cat\nn. 猫\n water\nn. 水\n go\nvi. 去\n");

// All other bytes in the list are ASCII, so the whole GB2312 file is valid UTF-8 as well. Validity
// alone therefore cannot tell the encodings apart; a reader that relied on it would turn the
// meanings into other characters.
TEST(WordImport, AShortListGivesItsMeaningsInGb2312AndInUtf8) {
  const struct {
    const char* name;
    QByteArray file;
  } encodings[] = {{"gb2312", toCp936(kShortList)},
                   {"utf8", kShortList.toUtf8()},
                   {"utf8 with byte-order mark", "\xef\xbb\xbf" + kShortList.toUtf8()},
                   {"gb2312 with crlf", toCp936(kShortList).replace("\n", "\r\n")}};
  for (const auto& encoding : encodings) {
    WordTable table;
    const ImportResult result = importWords(wordFileToCp936(encoding.file), tableMode(), table);
    EXPECT_EQ(result.slotsWritten, 3) << encoding.name;
    EXPECT_EQ(table.word[1], "water") << encoding.name;
    // Compares the first three slots, the ones this list fills.
    EXPECT_EQ(QList(table.meaning.begin(), table.meaning.begin() + 3), cp936Lines({"n. 猫", "n. 水", "vi. 去"})) << encoding.name;
    // The title is the file's first line, so a byte-order mark that was not removed would show up
    // here.
    EXPECT_EQ(result.title, "Words") << encoding.name;
  }
}

// An old DOS editor ends its files with Ctrl-Z; taken as text it became a word line with an
// empty word, which overwrote the next slot.
TEST(WordImport, CtrlZEndsTheFileAndWritesNoSlot) {
  const QByteArray file = wordFile("t", {{" cat", "n. 猫"}}, "\r\n") + "\x1a";
  WordTable table;
  table.word[1] = "kept";
  const ImportResult result = importWords(file, tableMode(), table);
  EXPECT_EQ(result.slotsWritten, 1);
  EXPECT_EQ(table.word[1], "kept");
  EXPECT_EQ(result.lineList, cp936Lines({"1  cat", "1  n. 猫"}));
  EXPECT_EQ(wordFileToCp936("t\n cat\nn. x\n\x1a\xe4\xb8\x80"), "t\n cat\nn. x\n");
}

// Lines are read as the import needs them: a table-mode import of an endless list ends after
// the 50th word, having read little more than fifty words' worth.
TEST(WordImport, TableModeStopsReadingAfterTheFiftiethWordOfAnEndlessList) {
  int pieces = 0;
  // The source never reports an end, so an import that tried to read the whole file first would
  // not return. The first call gives the title and each later one a whole word with its meaning.
  TextLineReader endless([&] { return QByteArray(pieces++ == 0 ? "title\n" : " word\nn. meaning\n"); });
  WordTable table;
  const ImportResult result = importWords(endless, tableMode(), table);
  EXPECT_EQ(result.slotsWritten, 50);
  EXPECT_EQ(table.word[49], "word");
  // The title and 50 words take 51 pieces; the margin up to 60 allows for some reading ahead.
  EXPECT_LE(pieces, 60);
}

TEST(WordImport, ListModeReadsAtMostTheLineLimitAndTableModeIsNotLimited) {
  const QByteArray atLimit(kListModeLineLimit, '\n');
  const QByteArray overLimit = atLimit + "\n";
  WordTable table;
  const ImportResult listed = importWords(atLimit, listMode(), table);
  EXPECT_FALSE(listed.overLineLimit);
  EXPECT_EQ(listed.lineList.size(), kListModeLineLimit);
  const ImportResult refused = importWords(overLimit, listMode(), table);
  EXPECT_TRUE(refused.overLineLimit);
  EXPECT_FALSE(importWords(overLimit, {.startNumber = 1, .hardWordToggle = 1}, table).overLineLimit);
}

// Word files on disk that are no word list to import: refused with a reason, the table and the
// side files untouched.
struct RefusedFileCase {
  const char* name;
  // A function and not a ready path, because the temporary folder exists only while the test runs.
  // A lambda used here may not capture anything, or it would not convert to a plain function
  // pointer.
  QString (*make)(const testing::TempFolder& folder);  // the path to import; empty: not possible here
  ImportOptions options;
  WordFileRefusal refusal;
};
void PrintTo(const RefusedFileCase& c, std::ostream* out) { *out << c.name; }

// Returns the path so that a case can pass it straight on; a failure gives an empty path, which
// makes the test skip itself.
QString makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString(); }

class RefusedWordFileTest : public ::testing::TestWithParam<RefusedFileCase> {};

TEST_P(RefusedWordFileTest, IsNotImported) {
  const RefusedFileCase& c = GetParam();
  // The side files get a folder apart from the word file, so that any entry in it at the end must
  // have come from the import.
  const testing::TempFolder words, sideFolder;
  const QString path = c.make(words);
  if (path.isEmpty()) GTEST_SKIP() << "not available here";
  WordTable table;
  table.word[0] = "kept";
  const WordFileImport outcome = runWordFileImport(path, c.options, table, QDir(sideFolder.path()));
  EXPECT_FALSE(outcome.result.has_value());
  EXPECT_EQ(outcome.refusal, c.refusal);
  EXPECT_EQ(table.word[0], "kept");
  EXPECT_TRUE(QDir(sideFolder.path()).isEmpty());
  // Each reason for refusing must have a text to show to the player.
  EXPECT_FALSE(refusalNotice(outcome.refusal, path).isEmpty());
}

// The combination that would write side files if the import went ahead, which gives the check for
// an empty folder its meaning.
const ImportOptions kListAndSave{.startNumber = 0, .saveToggle = 1};

INSTANTIATE_TEST_SUITE_P(
    WordImport, RefusedWordFileTest,
    ::testing::Values(
        RefusedFileCase{"missing", [](const testing::TempFolder& f) { return f.file("missing.txt"); }, kListAndSave,
                        WordFileRefusal::CannotOpen},
        RefusedFileCase{"folder", [](const testing::TempFolder& f) { return f.path(); }, kListAndSave, WordFileRefusal::NotARegularFile},
        RefusedFileCase{"fifo_in_table_mode",
                        [](const testing::TempFolder& f) { return makeFifo(f.file("fifo.txt")); },
                        {},
                        WordFileRefusal::NotARegularFile},
        RefusedFileCase{"fifo_in_list_mode", [](const testing::TempFolder& f) { return makeFifo(f.file("fifo.txt")); }, kListAndSave,
                        WordFileRefusal::NotARegularFile},
        RefusedFileCase{"endless_device",
                        [](const testing::TempFolder&) { return QFile::exists("/dev/zero") ? QStringLiteral("/dev/zero") : QString(); },
                        kListAndSave, WordFileRefusal::NotARegularFile},
        RefusedFileCase{"larger_than_any_word_list",
                        [](const testing::TempFolder& f) {
                          QFile file(f.write(QStringLiteral("big.txt"), "t\n cat\nn. x\n"));
                          file.resize(kLargestWordFile + 1);  // sparse: costs no disk
                          return file.fileName();
                        },
                        {},
                        WordFileRefusal::TooLarge},
        RefusedFileCase{
            "too_many_lines_to_list",
            [](const testing::TempFolder& f) { return f.write(QStringLiteral("lines.txt"), QByteArray(kListModeLineLimit + 1, '\n')); },
            kListAndSave, WordFileRefusal::TooManyLines}),
    [](const auto& info) { return std::string(info.param.name); });

// A list whose bytes cannot be right says what is wrong: with a NUL byte, or marked UTF-8 and
// not UTF-8 after the mark, it is not imported; with carriage returns alone for line ends it is
// read with them as line ends. (Before, NUL bytes stayed in words, GB2312 behind a mark showed
// "vi. ?????", and a list of carriage returns became one word that won every fight.)
struct BadTextCase {
  const char* name;
  QByteArray file;
  WordFileRefusal refusal;
  const char* notice;  // part of what the player is told
};
void PrintTo(const BadTextCase& c, std::ostream* out) { *out << c.name; }

class BadTextTest : public ::testing::TestWithParam<BadTextCase> {};

TEST_P(BadTextTest, SaysWhatIsWrong) {
  const BadTextCase& c = GetParam();
  const testing::TempFolder words;
  const QString path = words.write(QStringLiteral("list.txt"), c.file);
  WordTable table;
  table.word[0] = "kept";
  const WordFileImport outcome = runWordFileImport(path, kListAndSave, table, QDir(words.path()));
  EXPECT_EQ(outcome.refusal, c.refusal);
  const QString told = outcome.result ? outcome.notices().join(u'\n') : refusalNotice(outcome.refusal, path, outcome.reason);
  EXPECT_TRUE(told.contains(QString::fromUtf8(c.notice))) << told.toStdString();
  EXPECT_TRUE(told.contains(path)) << told.toStdString();
  if (c.refusal != WordFileRefusal::None) {
    EXPECT_EQ(table.word[0], "kept");
    EXPECT_EQ(QDir(words.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.txt")});
  } else {
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(outcome.result->lineList, cp936Lines({"0  Words", "1  cat", "1  n. 猫", "2  water", "2  n. 水", "3  go", "3  vi. 去"}));
  }
}

const QString kCarriageReturnList = QString(kShortList).replace(u'\n', u'\r');

INSTANTIATE_TEST_SUITE_P(
    WordImport, BadTextTest,
    ::testing::Values(BadTextCase{"gb2312_behind_a_byte_order_mark", "\xef\xbb\xbf" + cp936("Words\n apple\nn. 苹果\n"),
                                  WordFileRefusal::BrokenUtf8, "第 22 个字节起却不是 UTF-8"},
                      BadTextCase{"nul_bytes", QByteArray("Words\n c\0at\nn. x\n", 18), WordFileRefusal::NotText, "第 9 个字节是 NUL"},
                      // UTF-16 goes to the reader of spreadsheets' text, which finds no word with a meaning.
                      BadTextCase{"utf16", QByteArray("\xff\xfeW\0o\0\n\0", 8), WordFileRefusal::NoWordPairs, "没有可用的词"},
                      BadTextCase{"carriage_returns_alone", toCp936(kCarriageReturnList), WordFileRefusal::None, "回车"},
                      BadTextCase{"carriage_returns_alone_in_utf8", kCarriageReturnList.toUtf8(), WordFileRefusal::None, "回车"}),
    [](const auto& info) { return std::string(info.param.name); });

// A broken sequence that ended at byte 65,536, the last of the first 64 KiB read, before a line
// end at byte 65,537 once lost the line end, so that every later word became a meaning (the
// word ". 后0" with the meaning " after1"). The list is refused instead, saying where it breaks,
// and writes no side file.
TEST(WordImport, AListBrokenAtThe64KibSeamIsNotImportedWithItsPairsSwapped) {
  QByteArray file = "\xef\xbb\xbf" + QStringLiteral("标题").toUtf8() + "\n";
  for (int i = 0; 65534 - file.size() > 90; ++i) file += " before" + QByteArray::number(i) + "\n" + QStringLiteral("n. 前").toUtf8() + "\n";
  file += " x\nn. " + QByteArray(65534 - file.size() - 6, 'y') + "\xe5\x90" + "\n after0\n" + QStringLiteral("n. 后0").toUtf8() + "\n";
  file += " after1\n" + QStringLiteral("n. 后1").toUtf8() + "\n";
  ASSERT_EQ(file.indexOf("\xe5\x90\n"), 65534);
  const testing::TempFolder words;
  WordTable table;
  const WordFileImport outcome =
      runWordFileImport(words.write(QStringLiteral("seam.txt"), file), {.startNumber = 0, .saveToggle = 1}, table, QDir(words.path()));
  EXPECT_FALSE(outcome.result.has_value());
  EXPECT_EQ(outcome.refusal, WordFileRefusal::BrokenUtf8);
  EXPECT_EQ(outcome.facts.brokenUtf8At, 65536);
  EXPECT_EQ(QDir(words.path()).entryList(QDir::Files), QStringList{QStringLiteral("seam.txt")});
}

class SideFileTest : public ::testing::Test {
 protected:
  // One plain and one hard word under a title, so that all three side files get content.
  SideFileTest() { listPath = words.write(QStringLiteral("list.txt"), wordFile("标题", {{" ab", "n. 甲"}, {"9cd", "v. 乙"}})); }

  // The side files go into the folder that also holds the word file. The table can be thrown away,
  // since list mode does not write to it.
  WordFileImport importWithSave(const QString& path) {
    WordTable table;
    return runWordFileImport(path, kListAndSave, table, QDir(words.path()));
  }
  QByteArray contentOf(const QString& path) const {
    QFile file(path);
    // The marker text tells a file that cannot be opened from one that is there but empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QString sideFile(const char* name) const { return words.file(QString::fromLatin1(name)); }

  // Two separate folders: outside holds the targets of links, which an import into words must not
  // reach.
  testing::TempFolder words, outside;
  QString listPath;
};

// Something in a side file's place that is not a regular file is left as it is; the other side
// files are written. QSaveFile alone would rewrite a link's target, perhaps outside the folder,
// and put a regular file in the place of a FIFO.
struct SideFileCase {
  const char* name;
  // Puts the thing in place at `path`; returns what must still be true of it afterwards.
  std::function<std::function<bool()>(const QString& path, const testing::TempFolder& outside)> place;
};
void PrintTo(const SideFileCase& c, std::ostream* out) { *out << c.name; }

// SideFileTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class SideFilePlaceTest : public SideFileTest, public ::testing::WithParamInterface<SideFileCase> {};

TEST_P(SideFilePlaceTest, IsLeftAloneWithANotice) {
  const QString path = sideFile(kNumberedWordsFile);
  const std::function<bool()> unchanged = GetParam().place(path, outside);
  if (!unchanged) GTEST_SKIP() << "not available here";
  const WordFileImport outcome = importWithSave(listPath);
  ASSERT_TRUE(outcome.result.has_value());
  EXPECT_TRUE(unchanged());
  const QString notice = QStringLiteral("无法写入文件 ndanci.txt：它不是普通文件（链接、管道、设备或文件夹），没有动它");
  EXPECT_EQ(outcome.sideFileNotices, QStringList{notice});
  EXPECT_EQ(outcome.result->lineList.back(), toCp936(notice));
  EXPECT_EQ(contentOf(sideFile(kHardWordsFile)), cp936("@cd\nv. 乙\n"));
  EXPECT_EQ(contentOf(sideFile(kNumberedMeaningsFile)), cp936("0 标题   1 n. 甲   2 v. 乙   "));
}

INSTANTIATE_TEST_SUITE_P(
    WordImport, SideFilePlaceTest,
    ::testing::Values(SideFileCase{"link_to_a_file_outside",
                                   [](const QString& path, const testing::TempFolder& outside) -> std::function<bool()> {
                                     const QString victim = outside.write(QStringLiteral("victim.txt"), "the player's own text");
                                     QFile::link(victim, path);
                                     return [=] { return QFileInfo(path).symLinkTarget() == victim && QFile(victim).size() == 21; };
                                   }},
                      SideFileCase{"link_to_nothing",
                                   [](const QString& path, const testing::TempFolder& outside) -> std::function<bool()> {
                                     const QString target = outside.file(QStringLiteral("created.txt"));
                                     QFile::link(target, path);
                                     return [=] { return QFileInfo(path).isSymLink() && !QFileInfo::exists(target); };
                                   }},
                      SideFileCase{"fifo",
                                   [](const QString& path, const testing::TempFolder&) -> std::function<bool()> {
                                     if (makeFifo(path).isEmpty()) return {};
                                     return [=] {
                                       struct stat status {};
                                       return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
                                     };
                                   }},
                      SideFileCase{"folder",
                                   [](const QString& path, const testing::TempFolder&) -> std::function<bool()> {
                                     QDir().mkdir(path);
                                     return [=] { return QFileInfo(path).isDir(); };
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A side file saved earlier may be imported again with save on. The file being read is what the
// player keeps: it is left as it was, with a notice, and the other side files are written. (It
// was once emptied: manci.txt, imported with save, lost every word it held.)
struct ReadFileCase {
  const char* name;
  const char* sideFile;  // the side file that is the imported file
  bool hardLink;         // the side file is another name of the list itself
};
void PrintTo(const ReadFileCase& c, std::ostream* out) { *out << c.name; }

class ImportedSideFileTest : public SideFileTest, public ::testing::WithParamInterface<ReadFileCase> {};

TEST_P(ImportedSideFileTest, IsNeverWrittenOver) {
  const ReadFileCase& c = GetParam();
  const QByteArray content = wordFile("难词", {{"9cd", "v. 乙"}, {" ef", "n. 丙"}});
  const QString path = sideFile(c.sideFile);
  if (c.hardLink) {
    QFile::remove(listPath);
    words.write(QStringLiteral("list.txt"), content);
    ASSERT_EQ(::link(QFile::encodeName(listPath).constData(), QFile::encodeName(path).constData()), 0);
  } else {
    words.write(QString::fromLatin1(c.sideFile), content);
  }
  const WordFileImport outcome = importWithSave(c.hardLink ? listPath : path);
  ASSERT_TRUE(outcome.result.has_value());
  EXPECT_EQ(contentOf(path), content);
  EXPECT_EQ(outcome.sideFileNotices,
            QStringList{QStringLiteral("无法写入文件 %1：它就是正在导入的词表，没有动它").arg(QString::fromLatin1(c.sideFile))});
  for (const char* other : {kNumberedWordsFile, kNumberedMeaningsFile, kHardWordsFile}) {
    if (QByteArrayView(other) == c.sideFile) continue;
    EXPECT_NE(contentOf(sideFile(other)), "<missing>") << other;
  }
  if (QByteArrayView(c.sideFile) != kHardWordsFile) {
    EXPECT_EQ(contentOf(sideFile(kHardWordsFile)), cp936("@cd\nv. 乙\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(WordImport, ImportedSideFileTest,
                         ::testing::Values(ReadFileCase{"hard_words", kHardWordsFile, false},
                                           ReadFileCase{"numbered_words", kNumberedWordsFile, false},
                                           ReadFileCase{"numbered_meanings", kNumberedMeaningsFile, false},
                                           ReadFileCase{"hard_link_to_the_list", kHardWordsFile, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A write that fails part way (here: the process may write no file longer than 8 bytes)
// leaves the old side file whole and says so.
TEST_F(SideFileTest, AFailedWriteLeavesTheOldFileWhole) {
  const QString ndanci = words.write(QString::fromLatin1(kNumberedWordsFile), "earlier");
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one again
  // afterwards.
  small.rlim_cur = 8;
  // Going over the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the import can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const WordFileImport outcome = importWithSave(listPath);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  // Limit and signal handling belong to the whole process, so both are put back before the checks:
  // a failing ASSERT would leave the test at once, and later tests need to write longer files.
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_TRUE(outcome.result.has_value());
  EXPECT_EQ(contentOf(ndanci), "earlier");
  // The contents would be 14, 29 and 10 bytes long.
  EXPECT_EQ(outcome.sideFileNotices.size(), 3);  // every side file is longer than 8 bytes
  EXPECT_TRUE(outcome.sideFileNotices.contains(QStringLiteral("无法写入文件 ndanci.txt：写不进去，原来的文件没有变")));
  // No cut side file and no temporary file is left behind.
  EXPECT_EQ(QDir(words.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"list.txt", "ndanci.txt"}));
}

}  // namespace
}  // namespace cizhen
