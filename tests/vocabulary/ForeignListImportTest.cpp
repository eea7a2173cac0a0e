// Lists in other programs' formats through the import the word-list window and the word tool
// run: start number, 难词 and "save" behave as for the same list in the game's own format.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/Cp936.h"
#include "support/AnkiPackages.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "support/WordFiles.h"
#include "vocabulary/WordFileImport.h"
#include "vocabulary/WordList.h"

namespace cizhen {
namespace {

// The same five words, two of them hard, as the game's own list and in each other format.
QByteArray gameList() {
  // The first byte of each word is its marker: 9 for a hard word, a space for the others. So dog
  // and eat are hard here, and the other formats must tag the same two as marked or leech.
  return testing::wordFile("words", {{" cat", "n. 猫"}, {"9dog", "n. 狗"}, {" run", "v. 跑"}, {" red", "adj. 红的"}, {"9eat", "v. 吃"}},
                           "\r\n");
}

// The content is a function, not bytes, so the array of formats stays cheap to set up and a
// package is built only when a test asks for it.
struct Format {
  const char* fileName;
  QByteArray (*content)();
};
void PrintTo(const Format& f, std::ostream* out) { *out << f.fileName; }

const Format kFormats[] = {
    {"words.csv",
     [] {
       // The byte order mark comes before the header row, so the reader has to skip it to
       // recognise the first column's name. Words that are not hard keep an empty third field.
       return QByteArray(
           "\xef\xbb\xbfword,meaning,tags\r\ncat,n. 猫,\r\ndog,n. 狗,marked\r\nrun,v. 跑,\r\nred,adj. 红的,\r\neat,v. 吃,leech\r\n");
     }},
    {"words.tsv",
     [] {
       // The two directive lines take the place of a header row: they name the separator and say
       // which column, counted from one, holds the tags.
       return QByteArray(
           "#separator:tab\n#tags column:3\ncat\tn. 猫\t\ndog\tn. 狗\tmarked\nrun\tv. 跑\t\nred\tadj. 红的\t\neat\tv. 吃\tleech\n");
     }},
    {"words.apkg",
     [] {
       // Notes without a second part carry no tags and so stand for the words that are not hard.
       const QByteArray collection = testing::ankiCollection({{{QStringLiteral("cat"), QStringLiteral("n. 猫")}},
                                                              {{QStringLiteral("dog"), QStringLiteral("n. 狗")}, QStringLiteral("marked")},
                                                              {{QStringLiteral("run"), QStringLiteral("v. 跑")}},
                                                              {{QStringLiteral("red"), QStringLiteral("adj. 红的")}},
                                                              {{QStringLiteral("eat"), QStringLiteral("v. 吃")}, QStringLiteral("leech")}},
                                                             QStringLiteral("words"));
       // The collection is compressed with zstd before it goes into the zip archive, so the reader
       // has two layers to undo.
       return testing::zipArchive({{QStringLiteral("collection.anki21b"), testing::zstdPacked(collection)}});
     }},
};

struct Options {
  const char* name;
  ImportOptions options;
};

// A start number of 1 or more fills the table from that word on; 0 selects list mode. Fields not
// named keep their defaults. The last case starts at 9 in a list of five words and must still give
// a result, the same one for both files.
const Options kOptions[] = {
    {"table", {.startNumber = 1}},
    {"table_from_the_third_word", {.startNumber = 3}},
    {"table_hard_words", {.startNumber = 1, .hardWordToggle = 1}},
    {"list_and_save", {.startNumber = 0, .saveToggle = 1}},
    {"list_hard_words_and_save", {.startNumber = 0, .saveToggle = 1, .hardWordToggle = 1}},
    {"beyond_the_list", {.startNumber = 9}},
};

// A file that can't be opened gives a text of its own instead of an empty array. Two imports that
// both wrote no side file then compare equal, while a missing file differs from an empty one.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ForeignListImportTest : public ::testing::TestWithParam<Format> {};

TEST_P(ForeignListImportTest, ImportsAsTheSameListInTheGamesOwnFormat) {
  // Each import writes its side files into its own folder; in a shared one the second import would
  // overwrite what the first left, and the comparison would prove nothing.
  const testing::TempFolder folder, sideOwn, sideForeign;
  const QString own = folder.write(QStringLiteral("words.txt"), gameList());
  const QString foreign = folder.write(QString::fromLatin1(GetParam().fileName), GetParam().content());
  for (const Options& o : kOptions) {
    SCOPED_TRACE(o.name);
    // The tables are new for each set of options but the side folders are not, so files saved in
    // an earlier round are still there and are compared again.
    WordTable ownTable, foreignTable;
    const WordFileImport expected = runWordFileImport(own, o.options, ownTable, QDir(sideOwn.path()));
    const WordFileImport outcome = runWordFileImport(foreign, o.options, foreignTable, QDir(sideForeign.path()));
    // Both results are dereferenced below, so the test has to stop here if either import was
    // refused; the message then shows the refusal of the foreign file.
    ASSERT_TRUE(expected.result && outcome.result) << refusalNotice(outcome.refusal, foreign, outcome.reason).toStdString();
    EXPECT_EQ(outcome.result->lineList, expected.result->lineList);
    EXPECT_EQ(outcome.result->tableList, expected.result->tableList);
    EXPECT_EQ(outcome.result->slotsWritten, expected.result->slotsWritten);
    EXPECT_EQ(outcome.result->title, "words");
    EXPECT_TRUE(outcome.readingNotices.isEmpty());
    // Slots the import did not fill are compared too, so a stray write past the last word would
    // show.
    for (int slot = 0; slot < WordTable::kSlots; ++slot) {
      EXPECT_EQ(foreignTable.word[slot], ownTable.word[slot]);
      EXPECT_EQ(foreignTable.meaning[slot], ownTable.meaning[slot]);
      EXPECT_EQ(foreignTable.wordLine1[slot], ownTable.wordLine1[slot]);
      EXPECT_EQ(foreignTable.posClass[slot], ownTable.posClass[slot]);
    }
    for (const char* side : {kNumberedWordsFile, kNumberedMeaningsFile, kHardWordsFile})
      EXPECT_EQ(contentOf(QDir(sideForeign.path()).filePath(QString::fromLatin1(side))),
                contentOf(QDir(sideOwn.path()).filePath(QString::fromLatin1(side))))
          << side;
  }
}

// Choosing a game's words by the learner's memory reads the whole list: the same words, meanings
// and hard marks, in the same order, as from the game's own format.
TEST_P(ForeignListImportTest, IsReadWholeAsTheSameListForChoosingByMemory) {
  const testing::TempFolder folder;
  const std::optional<WordList> own = readWordList(folder.write(QStringLiteral("words.txt"), gameList()));
  const std::optional<WordList> foreign = readWordList(folder.write(QString::fromLatin1(GetParam().fileName), GetParam().content()));
  // Both checks before the loop must be assertions that stop the test: this one guards the
  // dereferences, and the one on the sizes keeps the index inside the foreign list.
  ASSERT_TRUE(own && foreign);
  EXPECT_EQ(foreign->title, "words");
  ASSERT_EQ(foreign->words.size(), own->words.size());
  for (qsizetype i = 0; i < own->words.size(); ++i) {
    EXPECT_EQ(foreign->words[i].word, own->words[i].word);
    EXPECT_EQ(foreign->words[i].meaning, own->words[i].meaning);
    EXPECT_EQ(foreign->words[i].hard, own->words[i].hard);
    EXPECT_EQ(foreign->words[i].number, own->words[i].number);
  }
}

// GoogleTest takes only letters, digits and underscores in a test name, so words.csv becomes
// words_csv.
INSTANTIATE_TEST_SUITE_P(WordImport, ForeignListImportTest, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return QString::fromLatin1(info.param.fileName).replace(u'.', u'_').toStdString(); });

TEST(ForeignListImport, AListWithNoWordThatHasAMeaningIsRefusedAndSaysSo) {
  const testing::TempFolder folder;
  // One row for each way to fail: no meaning, a meaning of blanks only, and a meaning without a
  // word.
  const QString path = folder.write(QStringLiteral("words.csv"), "cat,\ndog, \n,n. 空\n");
  WordTable table;
  // A mark in the first slot shows whether a refused import has touched the table.
  table.word[0] = "kept";
  const WordFileImport outcome = runWordFileImport(path, {}, table, QDir(folder.path()));
  EXPECT_FALSE(outcome.result);
  EXPECT_EQ(outcome.refusal, WordFileRefusal::NoWordPairs);
  EXPECT_TRUE(refusalNotice(outcome.refusal, path).contains(QStringLiteral("没有可用的词")));
  EXPECT_EQ(table.word[0], "kept");
}

TEST(ForeignListImport, AFileItsReaderRefusesIsNotImportedAndTheReasonIsShown) {
  const testing::TempFolder folder;
  // The outer array is never closed, so this is not valid JSON.
  const QString path = folder.write(QStringLiteral("words.json"), R"([{"name": "cat", "trans": ["猫"]})");
  WordTable table;
  const WordFileImport outcome = runWordFileImport(path, {}, table, QDir(folder.path()));
  EXPECT_FALSE(outcome.result);
  EXPECT_EQ(outcome.refusal, WordFileRefusal::Unreadable);
  EXPECT_TRUE(refusalNotice(outcome.refusal, path, outcome.reason).contains(outcome.reason));
  // This also shows that the reason is not empty; an empty one would be contained in any notice.
  EXPECT_TRUE(outcome.reason.contains(QStringLiteral("JSON")));
}

TEST(ForeignListImport, CharactersOutsideGb2312BecomeQuestionMarksWithOneNotice) {
  const testing::TempFolder folder;
  // The first and third meanings hold a traditional character that GB2312 lacks. The euro sign
  // after the third is kept, so two words are counted, not three.
  const QString path = folder.write(QStringLiteral("words.tsv"), "cat\tn. 貓\ndog\tn. 狗\nbird\tn. 鳥€\n");
  WordTable table;
  const WordFileImport outcome = runWordFileImport(path, {}, table, QDir(folder.path()));
  ASSERT_TRUE(outcome.result);
  EXPECT_EQ(table.meaning[0], "n. ?");
  EXPECT_EQ(table.meaning[2], "n. ?\xa2\xe3");  // the euro sign is a pair of the symbol rows
  EXPECT_EQ(outcome.readingNotices, QStringList{QStringLiteral("有 2 个词的单词或释义里有 GB2312 以外的字，已换成“?”")});
}

TEST(ForeignListImport, AListTooLongToListIsRefusedInListModeAsAListFileIs) {
  const testing::TempFolder folder;
  QByteArray rows;
  // Every row becomes a word line and a meaning line, and the title adds one more. With a limit of
  // 10, 5 rows would make 11 lines, just over it.
  for (long long i = 0; i < kListModeLineLimit / 2; ++i) rows += "w,m\n";
  const QString path = folder.write(QStringLiteral("words.csv"), rows);
  WordTable table;
  EXPECT_EQ(runWordFileImport(path, {.startNumber = 0, .saveToggle = 1}, table, QDir(folder.path())).refusal,
            WordFileRefusal::TooManyLines);
  // Only the CSV file itself is left in the folder: the refusal comes before any side file is
  // written, although saving is switched on.
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).size() == 1);
  // The line limit belongs to list mode; from start number 1 the same file is accepted and fills
  // every slot.
  EXPECT_EQ(runWordFileImport(path, {.startNumber = 1}, table, QDir(folder.path())).result->slotsWritten, WordTable::kSlots);
}

TEST(ForeignListImport, ALargeTextFormatIsRefusedAsALargeListFileIs) {
  const testing::TempFolder folder;
  QFile file(folder.write(QStringLiteral("big.csv"), "cat,猫\n"));
  // Growing the file by name gives the smallest size that is refused, one byte over the limit,
  // without building that much text in memory.
  file.resize(kLargestWordFile + 1);
  WordTable table;
  EXPECT_EQ(runWordFileImport(file.fileName(), {}, table, QDir(folder.path())).refusal, WordFileRefusal::TooLarge);
}

}  // namespace
}  // namespace cizhen
