// The shipped word lists, offered by their titles in the order a learner goes to school.

#include <gtest/gtest.h>

#include <QDir>

#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "support/TempFolder.h"
#include "vocabulary/ShippedWordLists.h"

namespace cizhen {
namespace {

QStringList titlesOf(const std::vector<ShippedWordList>& lists) {
  QStringList titles;
  for (const ShippedWordList& list : lists) titles.append(list.title);
  return titles;
}

TEST(ShippedWordLists, TheGamesListsComeByTitleFromPrimarySchoolUp) {
  const std::vector<ShippedWordList> lists = shippedWordLists();
  const QStringList titles = titlesOf(lists);
  ASSERT_GE(titles.size(), 5) << titles.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(titles.mid(0, 5), QStringList({"小学英语词汇", "初中英语词汇", "高中英语词汇", "大学英语四级词汇", "大学英语六级及考研词汇"}));
  EXPECT_EQ(QFileInfo(lists[1].path).fileName(), QStringLiteral("junior.txt"));
}

// Titles in GB2312 and UTF-8, a file with an empty title line, a title far too long, and files
// that are no word list of the folder (another extension, a folder named like a list).
TEST(ShippedWordLists, TitlesOfAnyEncodingAndFilesWithoutOne) {
  testing::TempFolder data;
  QDir(data.path()).mkpath(QStringLiteral("words/folder.txt"));
  data.write(QStringLiteral("words/b-utf8.txt"), QStringLiteral("甲种词表\r\n sun\nn. 太阳\n").toUtf8());
  data.write(QStringLiteral("words/a-gb.txt"), cp936("乙种词表\n"));
  data.write(QStringLiteral("words/junior.txt"), cp936("初中\n"));
  data.write(QStringLiteral("words/no-title.txt"), "\n sun\n");
  data.write(QStringLiteral("words/long.txt"), toCp936(QString(QStringLiteral("长")).repeated(500)));
  data.write(QStringLiteral("words/notes.md"), "# not a list\n");
  setDataDirectory(data.path());
  const QStringList titles = titlesOf(shippedWordLists());
  setDataDirectory({});
  EXPECT_EQ(titles, QStringList({"初中", "乙种词表", "甲种词表", QString(QStringLiteral("长")).repeated(kLongestTitle), "no-title.txt"}));
}

TEST(ShippedWordLists, NoFolderNoLists) {
  testing::TempFolder data;
  setDataDirectory(data.path());
  EXPECT_TRUE(shippedWordLists().empty());
  setDataDirectory({});
}

}  // namespace
}  // namespace cizhen
