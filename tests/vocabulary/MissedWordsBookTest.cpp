// The book of missed words: each word once, in the word-file format with the hard-word mark,
// so that "难词" imports exactly these; a link or a device in its place is never written through.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/Cp936.h"
#include "support/TempFolder.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen {
namespace {

using testing::TempFolder;

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MissedWordsBook, KeepsEachWordOnceWithItsMeaningAndTheHardMark) {
  TempFolder folder;
  MissedWordsBook book(folder.file(QStringLiteral("data/missed-words.txt")));  // the folder is made too
  EXPECT_TRUE(book.add("cat", cp936("n. 猫")).isEmpty());
  EXPECT_TRUE(book.add("run", cp936("vi. 跑")).isEmpty());
  EXPECT_TRUE(book.add("cat", cp936("n. 猫")).isEmpty());
  EXPECT_EQ(contentOf(book.path()), cp936("错词本\n9cat\nn. 猫\n9run\nvi. 跑\n"));
  ASSERT_EQ(book.entries().size(), 2);
  EXPECT_EQ(book.entries()[1].meaning, cp936("vi. 跑"));
}

TEST(MissedWordsBook, ImportedWithHardWordsItFillsTheTableWithItsWords) {
  TempFolder folder;
  MissedWordsBook book(folder.file(QStringLiteral("missed-words.txt")));
  book.add("abandon", cp936("vt. 放弃"));
  book.add("water", cp936("n. 水"));
  WordTable table;
  const auto result = importWordFile(book.path(), {.startNumber = 1, .hardWordToggle = 1}, table, QDir(folder.path()));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->slotsWritten, 2);
  EXPECT_EQ(table.word[0], "abandon");
  EXPECT_EQ(table.meaning[1], cp936("n. 水"));
}

TEST(MissedWordsBook, AnEditedBookKeepsItsWordsAndStaysInPairs) {
  TempFolder folder;
  // The player's edit: a word line without its meaning and no line end at the end.
  const QString path = folder.write(QStringLiteral("missed-words.txt"), cp936("我的错词\n9cat\nn. 猫\n9dog"));
  MissedWordsBook book(path);
  EXPECT_TRUE(book.add("pig", cp936("n. 猪")).isEmpty());
  EXPECT_EQ(contentOf(path), cp936("我的错词\n9cat\nn. 猫\n9dog\n\n9pig\nn. 猪\n"));
}

TEST(MissedWordsBook, ABookEndsAtACtrlZAndNewWordsGoBeforeIt) {
  TempFolder folder;
  const QString path = folder.write(QStringLiteral("missed-words.txt"), cp936("错词本\n9cat\nn. 猫\n\x1a\x1a"));
  MissedWordsBook book(path);
  EXPECT_TRUE(book.add("pig", cp936("n. 猪")).isEmpty());
  EXPECT_EQ(contentOf(path), cp936("错词本\n9cat\nn. 猫\n9pig\nn. 猪\n"));
}

TEST(MissedWordsBook, AWordTakenOutLeavesEveryOtherLineAsItWas) {
  TempFolder folder;
  const QString path =
      folder.write(QStringLiteral("missed-words.txt"), cp936("我的错词\r\n9cat\r\nn. 猫\r\n9dog\r\nn. 狗\r\n9pig\r\nn. 猪\r\n"));
  MissedWordsBook book(path);
  EXPECT_TRUE(book.remove("dog").isEmpty());
  EXPECT_EQ(contentOf(path), cp936("我的错词\r\n9cat\r\nn. 猫\r\n9pig\r\nn. 猪\r\n"));
  EXPECT_TRUE(book.remove("horse").isEmpty());  // not in the book: nothing changes
  EXPECT_TRUE(book.remove("pig").isEmpty());
  EXPECT_TRUE(book.remove("cat").isEmpty());
  EXPECT_EQ(contentOf(path), cp936("我的错词\r\n"));
  EXPECT_TRUE(MissedWordsBook(folder.file(QStringLiteral("none.txt"))).remove("cat").isEmpty());
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("none.txt"))));
}

TEST(MissedWordsBook, ClearingLeavesTheTitleAlone) {
  TempFolder folder;
  MissedWordsBook book(folder.file(QStringLiteral("missed-words.txt")));
  book.add("cat", cp936("n. 猫"));
  EXPECT_TRUE(book.clear().isEmpty());
  EXPECT_EQ(contentOf(book.path()), cp936("错词本\n"));
  EXPECT_TRUE(book.entries().isEmpty());
}

TEST(MissedWordsBook, ALinkOrAFolderInItsPlaceIsLeftAloneWithANotice) {
  TempFolder folder;
  const QString victim = folder.write(QStringLiteral("victim.txt"), "keep me\n");
  const QString linked = folder.file(QStringLiteral("linked.txt"));
  ASSERT_TRUE(QFile::link(victim, linked));
  const QString dangling = folder.file(QStringLiteral("dangling.txt"));
  ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("nowhere.txt")), dangling));
  const QString directory = folder.file(QStringLiteral("folder.txt"));
  ASSERT_TRUE(QDir().mkpath(directory));
  for (const QString& path : {linked, dangling, directory}) {
    MissedWordsBook book(path);
    EXPECT_TRUE(book.add("cat", cp936("n. 猫")).contains(QStringLiteral("不是普通文件"))) << path.toStdString();
    EXPECT_FALSE(book.clear().isEmpty()) << path.toStdString();
    EXPECT_FALSE(book.remove("cat").isEmpty()) << path.toStdString();
  }
  EXPECT_EQ(contentOf(victim), "keep me\n");
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("nowhere.txt"))));
}

}  // namespace
}  // namespace cizhen
