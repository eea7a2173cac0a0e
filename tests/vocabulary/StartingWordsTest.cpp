// The words a game starts with: the list imported last time, or a shipped one on the first
// start and when that list is gone.

#include <gtest/gtest.h>

#include <QDir>

#include "battle/WordTable.h"
#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "platform/PlayerSettings.h"
#include "support/TempFolder.h"
#include "support/WordFiles.h"
#include "vocabulary/StartingWords.h"

namespace cizhen {
namespace {

using testing::TempFolder;

// Checks which list loadStartingWords puts into a WordTable and what it reports: the list used, if
// there was one, and a notice for the player. The remembered import passes through PlayerSettings,
// which outlives a test, so the fixture clears it before and after each one. Tests that need a
// remembered list call rememberImport before loading.
class StartingWordsTest : public ::testing::Test {
 protected:
  StartingWordsTest() { PlayerSettings().clear(); }
  ~StartingWordsTest() override { PlayerSettings().clear(); }
};

TEST_F(StartingWordsTest, TheFirstStartLoadsTheShippedListAndSaysSo) {
  WordTable table;
  const StartingWords starting = loadStartingWords(table, 1);
  ASSERT_TRUE(starting.list);
  EXPECT_EQ(starting.list->words, WordTable::kSlots);
  EXPECT_EQ(fromCp936(starting.list->title), QStringLiteral("小学英语词汇"));
  EXPECT_EQ(starting.notice, QStringLiteral("已载入随带的词表：小学英语词汇"));
  for (int slot = 0; slot < WordTable::kSlots; ++slot) EXPECT_FALSE(table.word[slot].isEmpty()) << slot;
  EXPECT_EQ(describeWordList(*starting.list), QStringLiteral("词表：小学英语词汇（第 1 词起，导入 50 词）"));
}

TEST_F(StartingWordsTest, TheRememberedListComesBackWithItsStartNumberAndHardWords) {
  TempFolder folder;
  const QString path = folder.write(
      QStringLiteral("mine.txt"),
      testing::wordFile("我的词",
                        {{" sun", "n. 太阳"}, {"9abandon", "vt. 放弃"}, {" book", "n. 书"}, {"9ocean", "n. 海洋"}, {"9zebra", "n. 斑马"}}));
  // The start number counts all words, not just hard ones. Starting at 3 skips sun and abandon,
  // then book drops out for its blank marker. Counting only the words marked 9 would start at
  // zebra.
  rememberImport({path, 3, true});
  WordTable table;
  const StartingWords starting = loadStartingWords(table, 1);
  ASSERT_TRUE(starting.list);
  EXPECT_TRUE(starting.notice.isEmpty());
  // From the third word on, hard words only: ocean and zebra.
  EXPECT_EQ(table.word[0], "ocean");
  EXPECT_EQ(table.word[1], "zebra");
  EXPECT_TRUE(table.word[2].isEmpty());
  EXPECT_EQ(describeWordList(*starting.list), QStringLiteral("词表：我的词（第 3 词起，导入 2 词，只有难词）"));
}

TEST_F(StartingWordsTest, AListThatIsGoneGivesWayToTheShippedOne) {
  TempFolder folder;
  // Only the path is made; no file is written there.
  const QString gone = folder.file(QStringLiteral("gone.txt"));
  rememberImport({gone, 1, false});
  WordTable table;
  const StartingWords starting = loadStartingWords(table, 1);
  ASSERT_TRUE(starting.list);
  // Both sides are compared as absolute paths, so a relative shipped path still matches.
  EXPECT_EQ(starting.list->path, QFileInfo(shippedListPath()).absoluteFilePath());
  EXPECT_TRUE(starting.notice.contains(gone)) << starting.notice.toStdString();
}

TEST_F(StartingWordsTest, WithoutAnyListTheTableStaysAsItWas) {
  // The fixture does not restore the data directory, so this test saves it and puts it back
  // straight after loading, before the checks.
  const QString shippedFolder = dataDirectory();
  TempFolder empty;
  setDataDirectory(empty.path());
  WordTable table;
  // A marker in the first slot: it would be lost if loading cleared or filled the table without
  // having a list.
  table.word[0] = "kept";
  const StartingWords starting = loadStartingWords(table, 1);
  setDataDirectory(shippedFolder);
  EXPECT_FALSE(starting.list);
  EXPECT_EQ(table.word[0], "kept");
  EXPECT_FALSE(starting.notice.isEmpty());
}

}  // namespace
}  // namespace cizhen
