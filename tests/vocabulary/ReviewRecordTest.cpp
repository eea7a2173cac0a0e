// The review record: every answer logged and the word scheduled in one go, kept across
// openings, the log never changed; a file that is damaged, some other program's database or no
// plain file at all is set aside with a notice and a fresh record takes its place; two
// connections answering in turn lose nothing; the SQLite driver brings no widgets along.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cmath>

#include "support/TempFolder.h"
#include "vocabulary/ReviewRecord.h"

namespace cizhen {
namespace {

using testing::TempFolder;

const QDate kDay(2025, 3, 1);

Answer answerOn(QDate day, const char* word, bool right) {
  return {QString::fromUtf8(word), QStringLiteral("/lists/primary.txt"), QDateTime(day, QTime(20, 15)), right, QStringLiteral("computer")};
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The names in `folder` that start with `prefix`, other than `except`.
QStringList namesBeside(const QString& folder, const QString& prefix, const QString& except) {
  QStringList names = QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  names.removeAll(except);
  return names;
}

TEST(ReviewRecord, AnAnswerIsLoggedAndTheWordScheduled) {
  TempFolder folder;
  ReviewRecord record(folder.file(QStringLiteral("data/review-record.sqlite")));  // the folder is made too
  ASSERT_TRUE(record.isOpen()) << record.openingNotice().toStdString();
  EXPECT_TRUE(record.openingNotice().isEmpty());
  const ReviewRecord::Recorded right = record.record(answerOn(kDay, "autumn", true));
  ASSERT_TRUE(right.memory) << right.notice.toStdString();
  EXPECT_DOUBLE_EQ(right.memory->state.stability, 2.3065);
  EXPECT_EQ(right.memory->due, kDay.addDays(2));
  EXPECT_EQ(right.memory->rightInRow, 1);
  const ReviewRecord::Recorded wrong = record.record(answerOn(kDay, "sixty", false));
  ASSERT_TRUE(wrong.memory);
  EXPECT_DOUBLE_EQ(wrong.memory->state.stability, 0.212);
  EXPECT_EQ(wrong.memory->due, kDay.addDays(1));
  EXPECT_EQ(wrong.memory->lapses, 1);
  EXPECT_EQ(record.answerCount(), 2);
  EXPECT_EQ(record.memories().size(), 2);
  EXPECT_EQ(record.lists(), QStringList{QStringLiteral("/lists/primary.txt")});
}

TEST(ReviewRecord, TheNextAnswerBuildsOnTheLastAndEverythingIsKept) {
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("review-record.sqlite"));
  {
    ReviewRecord record(path);
    record.record(answerOn(kDay, "autumn", true));
  }
  ReviewRecord reopened(path);
  EXPECT_TRUE(reopened.openingNotice().isEmpty());
  const ReviewRecord::Recorded second = reopened.record(answerOn(kDay.addDays(2), "autumn", true));
  ASSERT_TRUE(second.memory);
  EXPECT_NEAR(second.memory->state.stability, 10.9643, 5e-5);
  EXPECT_EQ(second.memory->due, kDay.addDays(2 + 11));
  EXPECT_EQ(second.memory->reviews, 2);
  EXPECT_EQ(second.memory->rightInRow, 2);
  const ReviewRecord::Recorded miss = reopened.record(answerOn(kDay.addDays(3), "autumn", false));
  EXPECT_EQ(miss.memory->rightInRow, 0);
  EXPECT_EQ(miss.memory->lapses, 1);
  const QList<DayAnswers> days = reopened.answersSince(kDay.addDays(1));
  ASSERT_EQ(days.size(), 2);
  EXPECT_EQ(reopened.missesPerWord().value(QStringLiteral("autumn")), 1);
}

TEST(ReviewRecord, TheLogIsNeverChanged) {
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("review-record.sqlite"));
  ReviewRecord record(path);
  record.record(answerOn(kDay, "autumn", true));
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("a look from outside"));
  db.setDatabaseName(path);
  ASSERT_TRUE(db.open());
  EXPECT_FALSE(QSqlQuery(db).exec(QStringLiteral("UPDATE answers SET correct = 0")));
  EXPECT_FALSE(QSqlQuery(db).exec(QStringLiteral("DELETE FROM answers")));
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("a look from outside"));
  EXPECT_EQ(record.answerCount(), 1);
}

TEST(ReviewRecord, TwoConnectionsAnsweringInTurnLoseNothing) {
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("review-record.sqlite"));
  ReviewRecord first(path), second(path);
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(first.record(answerOn(kDay, "autumn", true)).memory);
    ASSERT_TRUE(second.record(answerOn(kDay, "autumn", i % 2 == 0)).memory);
  }
  EXPECT_EQ(first.answerCount(), 40);
  EXPECT_EQ(second.memories().value(QStringLiteral("autumn")).reviews, 40);
}

// The player may edit the file with any SQLite tool: memories that are no numbers or no days
// count as new words again, and numbers out of range are brought back into it, so that the next
// answer schedules the word from a memory the scheduler can work with.
TEST(ReviewRecord, MemoriesEditedOutOfShapeAreMendedOrForgotten) {
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("review-record.sqlite"));
  ReviewRecord record(path);
  for (const char* word : {"zero", "huge", "text", "noday"}) record.record(answerOn(kDay, word, true));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("an editor"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    for (const char* edit :
         {"UPDATE memory SET stability = 0, difficulty = -3, reviews = -7 WHERE word = 'zero'",
          "UPDATE memory SET stability = 1e300, difficulty = 99 WHERE word = 'huge'",
          "UPDATE memory SET stability = 'lots' WHERE word = 'text'", "UPDATE memory SET last_day = 'yesterday' WHERE word = 'noday'"})
      ASSERT_TRUE(QSqlQuery(db).exec(QString::fromLatin1(edit))) << edit;
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("an editor"));
  const QHash<QString, WordMemory> memories = record.memories();
  EXPECT_EQ(memories.size(), 2);
  EXPECT_DOUBLE_EQ(memories.value(QStringLiteral("zero")).state.stability, Fsrs::kLeastStability);
  EXPECT_DOUBLE_EQ(memories.value(QStringLiteral("zero")).state.difficulty, 1.0);
  EXPECT_EQ(memories.value(QStringLiteral("zero")).reviews, 0);
  EXPECT_DOUBLE_EQ(memories.value(QStringLiteral("huge")).state.stability, Fsrs::kMostStability);
  EXPECT_DOUBLE_EQ(memories.value(QStringLiteral("huge")).state.difficulty, 10.0);
  for (const char* word : {"zero", "huge", "text", "noday"}) {
    const ReviewRecord::Recorded next = record.record(answerOn(kDay.addDays(3), word, true));
    ASSERT_TRUE(next.memory) << word;
    EXPECT_TRUE(std::isfinite(next.memory->state.stability)) << word;
    EXPECT_GE(next.memory->due, kDay.addDays(4)) << word;
  }
  EXPECT_DOUBLE_EQ(record.memories().value(QStringLiteral("text")).state.stability, 2.3065);  // a first Good again
}

// Something in the record's place that is not a record of ours.
struct Stranger {
  const char* name;
  const char* setAsideAs;  // the word in the new name of the file set aside
  void (*make)(const QString& path);
};

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

void makeDatabase(const QString& path, const QStringList& statements) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stranger"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    for (const QString& statement : statements) ASSERT_TRUE(QSqlQuery(db).exec(statement)) << statement.toStdString();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("stranger"));
}

// A record of ours whose second page (the first table's) is overwritten: its header is whole,
// but what it holds is not.
void damageARecord(const QString& path) {
  {
    ReviewRecord record(path);
    for (int i = 0; i < 200; ++i) record.record(answerOn(kDay, QStringLiteral("word%1").arg(i).toUtf8().constData(), i % 3 == 0));
  }
  QFile::remove(path + QStringLiteral("-wal"));
  QFile::remove(path + QStringLiteral("-shm"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_GT(file.size(), 3 * 4096);
  file.seek(4096);
  file.write(QByteArray(4096, '\xa5'));
}

const Stranger kStrangers[] = {
    {"TextInItsPlace", "damaged", [](const QString& path) { writeBytes(path, "not a database, only some text\n"); }},
    {"ADamagedRecord", "damaged", damageARecord},
    {"AnotherProgramsDatabase", "foreign",
     [](const QString& path) { makeDatabase(path, {QStringLiteral("CREATE TABLE contacts (name TEXT)")}); }},
    {"ADatabaseMarkedForAnotherProgram", "foreign",
     [](const QString& path) { makeDatabase(path, {QStringLiteral("PRAGMA application_id = 42")}); }},
    {"AFolderInItsPlace", "not-a-file", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
    {"ALinkInItsPlace", "not-a-file",
     [](const QString& path) {
       writeBytes(path + QStringLiteral(".target"), "the player's file\n");
       ASSERT_TRUE(QFile::link(path + QStringLiteral(".target"), path));
     }},
};

void PrintTo(const Stranger& stranger, std::ostream* out) { *out << stranger.name; }

class StrangerInItsPlace : public ::testing::TestWithParam<Stranger> {};

TEST_P(StrangerInItsPlace, IsSetAsideWithANoticeAndAFreshRecordTakesItsPlace) {
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("review-record.sqlite"));
  GetParam().make(path);
  const bool plainFile = QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
  const QByteArray before = plainFile ? contentOf(path) : QByteArray();
  ReviewRecord record(path);
  ASSERT_TRUE(record.isOpen()) << record.openingNotice().toStdString();
  EXPECT_TRUE(record.openingNotice().contains(QStringLiteral("新的学习记录"))) << record.openingNotice().toStdString();
  const QStringList aside =
      namesBeside(folder.path(), QStringLiteral("review-record.sqlite.") + QLatin1String(GetParam().setAsideAs), QString());
  ASSERT_EQ(aside.size(), 1) << namesBeside(folder.path(), QStringLiteral("review-record"), {}).join(' ').toStdString();
  EXPECT_TRUE(record.openingNotice().contains(aside.front())) << record.openingNotice().toStdString();
  if (plainFile) {
    EXPECT_EQ(contentOf(folder.file(aside.front())), before);  // set aside as it was, not mended
  }
  EXPECT_EQ(record.answerCount(), 0);
  EXPECT_TRUE(record.record(answerOn(kDay, "autumn", true)).memory);
  ReviewRecord again(path);  // the fresh one is ours from now on
  EXPECT_TRUE(again.openingNotice().isEmpty()) << again.openingNotice().toStdString();
  EXPECT_EQ(again.answerCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(ReviewRecord, StrangerInItsPlace, ::testing::ValuesIn(kStrangers),
                         [](const ::testing::TestParamInfo<Stranger>& info) { return std::string(info.param.name); });

TEST(ReviewRecord, AnEmptyFileIsAFreshRecord) {
  TempFolder folder;
  const QString path = folder.write(QStringLiteral("review-record.sqlite"), {});
  ReviewRecord record(path);
  EXPECT_TRUE(record.isOpen());
  EXPECT_TRUE(record.openingNotice().isEmpty()) << record.openingNotice().toStdString();
  EXPECT_EQ(namesBeside(folder.path(), QStringLiteral("review-record.sqlite."), {}), QStringList());
}

TEST(ReviewRecord, ARecordThatCannotBeMadeStaysClosedWithANotice) {
  TempFolder folder;
  // The data folder's place is taken by a file: no folder, so no record, can be made there.
  const QString blocked = folder.write(QStringLiteral("cizhen"), "a file where the folder should be\n");
  ReviewRecord record(QDir(blocked).filePath(QStringLiteral("review-record.sqlite")));
  EXPECT_FALSE(record.isOpen());
  EXPECT_TRUE(record.openingNotice().contains(QStringLiteral("答题不会记下"))) << record.openingNotice().toStdString();
  EXPECT_FALSE(record.record(answerOn(kDay, "autumn", true)).memory);
  EXPECT_TRUE(record.memories().isEmpty());
  EXPECT_EQ(contentOf(blocked), "a file where the folder should be\n");
}

// The SQLite driver is a plugin, loaded only when the first record opens, so a check of the
// libraries the program is linked with cannot see what it brings. What is mapped into this
// process once a record is open can.
TEST(ReviewRecord, TheDatabaseDriverBringsNoWidgetsSocketsOrSound) {
  TempFolder folder;
  ReviewRecord record(folder.file(QStringLiteral("review-record.sqlite")));
  ASSERT_TRUE(record.isOpen());
  const QByteArray maps = contentOf(QStringLiteral("/proc/self/maps"));
  ASSERT_TRUE(maps.contains("libqsqlite")) << "the driver was not loaded from a plugin";
  for (const char* library : {"libQt6Widgets", "libQt6Network", "libQt6Multimedia", "libQt6Charts"})
    EXPECT_FALSE(maps.contains(library)) << library;
}

}  // namespace
}  // namespace cizhen
