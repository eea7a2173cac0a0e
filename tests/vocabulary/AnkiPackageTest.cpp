// Anki packages: which collection is read, what a note gives, and packages that must give
// nothing but a notice (bombs, paths out of the package, databases that are not collections).

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "support/AnkiPackages.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "vocabulary/AnkiPackageModule.h"
#include "vocabulary/WordFileImport.h"
#include "vocabulary/anki/AnkiPackageReader.h"
#include "vocabulary/anki/PackageArchive.h"

namespace cizhen {
namespace {

using testing::ankiCollection;
using testing::AnkiNote;
using testing::PackageFile;
using testing::zipArchive;
using testing::zstdPacked;

// Most tests build a package in memory, from SQL to SQLite bytes to an optional zstd frame to a
// zip, and hand it to the reader through a read-only buffer. What comes back is either a list with
// a title and words or a refusal with a reason, and the tests check one or the other. Packages
// that must be refused stand in one table that drives a parameterised test, and a few of them also
// go to disk and through the whole import. One test takes the route through the loadable module
// instead.
EntriesReading readPackage(const QByteArray& bytes, const ReadingLimits& limits = {}) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return readAnkiPackage(buffer, limits);
}

QStringList words(const EntriesReading& reading) {
  QStringList list;
  for (const WordEntry& entry : reading.list.entries) list.append(entry.word);
  return list;
}

// What Anki since 2.1.50 puts beside the real collection for older versions.
const QByteArray kUpdateNote = ankiCollection({{{QStringLiteral("Please update Anki, then import this file again."), QString()}}});
// Two notes, so a test can tell a full reading, cat then dog, from one cut short, and a limit of
// one entry is already exceeded.
const QByteArray kCollection =
    ankiCollection({{{QStringLiteral("cat"), QStringLiteral("n. 猫")}}, {{QStringLiteral("dog"), QStringLiteral("n. 狗")}}});

TEST(AnkiPackage, ThePackedCollectionIsReadAndNotTheNoteThatAsksForAnUpdate) {
  // The update note is a valid collection and comes first in the zip, so a reader that took the
  // first collection it met would return its text as a word.
  const EntriesReading reading = readPackage(zipArchive({{QStringLiteral("collection.anki2"), kUpdateNote},
                                                         {QStringLiteral("collection.anki21b"), zstdPacked(kCollection)},
                                                         {QStringLiteral("media"), zstdPacked({})},
                                                         {QStringLiteral("0"), "not a picture"}}));
  ASSERT_TRUE(reading.read()) << reading.refusal.toStdString();
  EXPECT_EQ(words(reading), (QStringList{QStringLiteral("cat"), QStringLiteral("dog")}));
}

TEST(AnkiPackage, TheCollectionOfAnki21IsReadBeforeTheOldestOne) {
  // Neither collection is compressed with zstd here, so the choice between them rests on their
  // names.
  const EntriesReading reading =
      readPackage(zipArchive({{QStringLiteral("collection.anki2"), kUpdateNote}, {QStringLiteral("collection.anki21"), kCollection}}));
  EXPECT_EQ(words(reading), (QStringList{QStringLiteral("cat"), QStringLiteral("dog")}));
}

TEST(AnkiPackage, APackageWithOnlyTheOldestCollectionIsRead) {
  EXPECT_EQ(words(readPackage(zipArchive({{QStringLiteral("collection.anki2"), kCollection}}))),
            (QStringList{QStringLiteral("cat"), QStringLiteral("dog")}));
}

TEST(AnkiPackage, ANoteGivesItsFirstFieldAsTheWordAndItsSecondAsTheMeaningInPlainText) {
  // The notes differ on purpose: the first has markup, a sound reference, a third field to drop
  // and a tag with blanks around it; the second has one field only, so its meaning is empty; the
  // third has no tag and is not hard.
  const QByteArray collection =
      ankiCollection({{{QStringLiteral("<b>salt</b>"), QStringLiteral("n. 盐[sound:salt.mp3]"), QStringLiteral("third field")},
                       QStringLiteral(" marked ")},
                      {{QStringLiteral("sugar&nbsp;")}, QStringLiteral("leech")},
                      {{QStringLiteral("cup"), QStringLiteral("n. 杯子<br><img src=\"cup.jpg\">")}, QString()}},
                     QStringLiteral("Kitchen"));
  const EntriesReading reading = readPackage(zipArchive({{QStringLiteral("collection.anki21"), collection}}));
  // Stops the test here if a note is lost, since the checks below index the list up to 2.
  ASSERT_EQ(reading.list.entries.size(), 3);
  EXPECT_EQ(reading.list.title, QStringLiteral("Kitchen"));
  const QList<WordEntry>& entries = reading.list.entries;
  EXPECT_EQ(entries[0].word, QStringLiteral("salt"));
  EXPECT_EQ(entries[0].meaning, QStringLiteral("n. 盐"));
  EXPECT_TRUE(entries[0].hard);
  // The blank that &nbsp; leaves at the end is kept: the reader does not trim the word.
  EXPECT_EQ(entries[1].word, QStringLiteral("sugar "));
  EXPECT_TRUE(entries[1].meaning.isEmpty());
  EXPECT_TRUE(entries[1].hard);
  EXPECT_EQ(entries[2].meaning, QStringLiteral("n. 杯子 "));
  EXPECT_FALSE(entries[2].hard);
}

TEST(AnkiPackage, ThePackageAnkiWritesIsReadWithItsDecksName) {
  QFile file(QStringLiteral(CIZHEN_TEST_FIXTURES "/words/formats/anki-deck.apkg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const EntriesReading reading = readAnkiPackage(file);
  ASSERT_TRUE(reading.read()) << reading.refusal.toStdString();
  // The title is the deck's full name, with the parent deck before the double colon.
  EXPECT_EQ(reading.list.title, QStringLiteral("Kitchen::English"));
  EXPECT_EQ(words(reading).first(), QStringLiteral("salt"));
}

// The game reads packages through its module, which the tests find in the build tree as the
// game finds it once installed; without the module a package is refused, and says why.
TEST(AnkiPackage, TheModuleReadsThePackageAndItsAbsenceIsNamed) {
  QBuffer package;
  package.setData(zipArchive({{QStringLiteral("collection.anki21"), kCollection}}));
  package.open(QIODevice::ReadOnly);
  const EntriesReading reading = readAnkiPackageWithModule(package, {});
  ASSERT_TRUE(reading.read()) << reading.refusal.toStdString();
  EXPECT_EQ(words(reading), (QStringList{QStringLiteral("cat"), QStringLiteral("dog")}));

  // A new, empty folder, so the library path named below leads to no file.
  const testing::TempFolder folder;
  package.seek(0);
  // The package is the one just read with success, so the refusal can come only from the module
  // that is not there.
  const EntriesReading missing = readAnkiPackageWithModule(package, {}, folder.file(QStringLiteral("libcizhen-anki.so")));
  EXPECT_FALSE(missing.read());
  EXPECT_TRUE(missing.list.entries.isEmpty());
  EXPECT_TRUE(missing.refusal.contains(QStringLiteral("词包模块没有载入"))) << missing.refusal.toStdString();
}

// A package that is refused, and the words its notice must hold.
struct HostileCase {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // A function and not the bytes, so that a package is built only when its test runs; the bombs
  // are large before they are packed.
  QByteArray (*make)();
  // UTF-8 text that must occur somewhere in the notice, not the whole notice.
  const char* notice;
  // The defaults unless a case lowers one, which lets a small package exceed it.
  ReadingLimits limits = {};
};
// GoogleTest finds this by the argument's type and shows the case by name instead of dumping the
// struct's bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

QByteArray sqlite(const char* sql) { return testing::sqliteDatabase(sql); }

// The bombs hold one byte more than this, the smallest size that must be refused.
const qint64 kUnpackedLimit = ReadingLimits{}.unpackedBytes;

// The on-disk test below picks cases 3, 5 and 9 by position, so a row added or moved before them
// changes what it runs.
const HostileCase kHostilePackages[] = {
    {"not_a_zip", [] { return QByteArray("cat\n猫\n"); }, "zip"},
    {"cut_off_zip",
     [] {
       // A zip keeps its central directory at the end, which the first 400 bytes leave out.
       return zipArchive({{QStringLiteral("collection.anki21"), kCollection}}).left(400);
     },
     "zip"},
    {"no_collection",
     [] {
       return zipArchive({{QStringLiteral("media"), "{}"}});
     },
     "没有集合"},
    {"a_path_out_of_the_package",
     [] {
       // The bad path comes before a good collection here and after one in the next case: either
       // way the whole package is refused.
       return zipArchive({{QStringLiteral("../x"), "x"}, {QStringLiteral("collection.anki21"), kCollection}});
     },
     "../x"},
    {"an_absolute_path",
     [] {
       return zipArchive({{QStringLiteral("collection.anki21"), kCollection}, {QStringLiteral("/etc/x"), "x"}});
     },
     "/etc/x"},
    {"zip_bomb", [] { return testing::zipOfZeros(QStringLiteral("collection.anki21"), kUnpackedLimit + 1); }, "太大"},
    {"zstd_bomb",
     [] {
       // The zip entry itself is only the small packed frame, so the limit has to hold for what
       // zstd unpacks as well.
       return zipArchive({{QStringLiteral("collection.anki21b"), zstdPacked(QByteArray(kUnpackedLimit + 1, '\0'))}});
     },
     "太大"},
    {"a_zip_that_claims_less_than_it_holds",
     [] {
       // Both headers claim 100 bytes, while the entry unpacks to a whole database.
       return testing::withClaimedSize(zipArchive({{QStringLiteral("collection.anki21"), kCollection}}), 100);
     },
     "损坏"},
    {"a_cut_off_zstd_frame",
     [] {
       const QByteArray packed = zstdPacked(kCollection);
       return zipArchive({{QStringLiteral("collection.anki21b"), packed.left(packed.size() / 2)}});
     },
     "损坏"},
    {"not_sqlite",
     [] {
       return zipArchive({{QStringLiteral("collection.anki21"), QByteArray(4096, 'x')}});
     },
     "不是 SQLite"},
    {"sqlite_damaged",
     [] {
       // The first 100 bytes are SQLite's file header. They stay, and so does the size, so the
       // damage shows only in the pages behind them.
       return zipArchive({{QStringLiteral("collection.anki21"), kCollection.left(100) + QByteArray(kCollection.size() - 100, '\xff')}});
     },
     "集合"},
    {"sqlite_but_no_notes",
     [] {
       return zipArchive({{QStringLiteral("collection.anki21"), sqlite("CREATE TABLE x (y);")}});
     },
     "不是 Anki"},
    // A view is code that runs on reading: views are off, so this endless one never runs.
    {"notes_an_endless_view",
     [] {
       // The view offers flds, tags and id under the name notes, and its recursion has no end
       // condition.
       return zipArchive({{QStringLiteral("collection.anki21"),
                           sqlite("CREATE VIEW notes AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                  "SELECT 'w' || i AS flds, '' AS tags, i AS id FROM n;")}});
     },
     "不是 Anki"},
    {"more_steps_than_allowed",
     [] {
       // A well-formed collection: 2000 notes against a limit lowered to 3000 steps.
       QList<AnkiNote> notes;
       for (int i = 0; i < 2000; ++i) notes.append({{QStringLiteral("w%1").arg(i), QStringLiteral("m")}});
       return zipArchive({{QStringLiteral("collection.anki21"), ankiCollection(notes)}});
     },
     "读不出来",
     {.databaseSteps = 3000}},
    {"more_files_than_allowed",
     [] {
       // Three files against a limit of two; the collection itself is good.
       return zipArchive({{QStringLiteral("collection.anki21"), kCollection}, {QStringLiteral("0"), "a"}, {QStringLiteral("1"), "b"}});
     },
     "文件太多",
     {.packageFiles = 2}},
    {"more_notes_than_allowed",
     [] {
       // Two notes against a limit of one: the package is refused, not cut down to its first word.
       return zipArchive({{QStringLiteral("collection.anki21"), kCollection}});
     },
     "词太多",
     {.entries = 1}},
};

class HostilePackageTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostilePackageTest, GivesANoticeAndNoWord) {
  const EntriesReading reading = readPackage(GetParam().make(), GetParam().limits);
  EXPECT_FALSE(reading.read());
  // A refusal must not leave behind words that were read before the fault was met.
  EXPECT_TRUE(reading.list.entries.isEmpty());
  EXPECT_TRUE(reading.refusal.contains(QString::fromUtf8(GetParam().notice))) << reading.refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AnkiPackage, HostilePackageTest, ::testing::ValuesIn(kHostilePackages),
                         [](const auto& info) { return std::string(info.param.name); });

// On disk, through the import the word-list window runs: the table and the side-file folder
// stay as they were, and the player is told why.
TEST(AnkiPackage, AHostilePackageOnDiskImportsNothing) {
  const testing::TempFolder folder;
  // The path that steps out, the zip bomb and the file that is not SQLite. None of them sets
  // limits of its own, which matters because the import is not given any here.
  for (const HostileCase& c : {kHostilePackages[3], kHostilePackages[5], kHostilePackages[9]}) {
    const QString path = folder.write(QStringLiteral("hostile.apkg"), c.make());
    WordTable table;
    // Marks slot 0, and the import is started at number 0, so a word written there would show.
    table.word[0] = "kept";
    const WordFileImport outcome = runWordFileImport(path, {.startNumber = 0, .saveToggle = 1}, table, QDir(folder.path()));
    EXPECT_FALSE(outcome.result.has_value()) << c.name;
    EXPECT_EQ(outcome.refusal, WordFileRefusal::Unreadable) << c.name;
    EXPECT_TRUE(refusalNotice(outcome.refusal, path, outcome.reason).contains(QString::fromUtf8(c.notice))) << c.name;
    EXPECT_EQ(table.word[0], "kept") << c.name;
    // The package lies in the same folder that is passed for side files, and each round overwrites
    // it under one name, so any second file must come from the import.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("hostile.apkg")}) << c.name;
  }
}

struct PathCase {
  const char* name;
  bool leaves;
};

TEST(AnkiPackage, APathLeavesThePackageByAnAbsoluteStartADriveOrAStepUp) {
  // Two dots count only as a whole step, so "a..b" stays inside. A backslash separates steps like
  // a slash, and "a\..\x" counts as leaving although it would end up inside again.
  for (const PathCase& c : {PathCase{"collection.anki21", false}, PathCase{"media/0.jpg", false}, PathCase{"a..b", false},
                            PathCase{"..", true}, PathCase{"../x", true}, PathCase{"a/../../x", true}, PathCase{"a\\..\\x", true},
                            PathCase{"/x", true}, PathCase{"\\x", true}, PathCase{"C:x", true}})
    EXPECT_EQ(leavesThePackage(QString::fromUtf8(c.name)), c.leaves) << c.name;
}

}  // namespace
}  // namespace cizhen
