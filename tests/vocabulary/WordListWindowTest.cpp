// The word-list window: the dialog, the current folder, the side files on disk, the start
// number and the switches, as a player meets them.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "battle/GameOptions.h"
#include "support/TempFolder.h"
#include "support/TestDoubles.h"
#include "support/WordFiles.h"
#include "vocabulary/WordFileImport.h"
#include "vocabulary/WordListWindow.h"

namespace cizhen {
namespace {

using testing::wordFile;

// Drives the real window through its buttons by object name, with a scripted file chooser and
// recorded notices in place of dialogs, so no test waits for a person. Each test starts with a
// shown window and a two-entry word file in its own temporary folder. Imports are judged by the
// two text boxes, the word table and the side files next to the imported file. Start number 0
// selects list mode, and only there does the save switch make an import write side files.
class WordListWindowTest : public ::testing::Test {
 protected:
  WordListWindowTest() : window(startOptions, notices, chooser) {
    window.show();  // an opening: the switches start at 0
    // The first line is a title, and the first character of each word line is a marker, not part
    // of the word: " ab" gives ab with flag 0, "9cd" gives cd with flag 1.
    wordsPath = words.write(QStringLiteral("list.txt"), wordFile("标题", {{" ab", "n. 甲"}, {"9cd", "v. 乙"}}));
  }

  void click(const char* button) { QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton); }
  void importFile(const QString& path) {
    // The answer must be queued before the click, because the click is what makes the window ask
    // for a file.
    chooser.answers.push_back(path);
    click("Button1");
  }
  void setStartNumber(const QString& text) {
    window.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"))->setText(text);
    click("Button2");
  }
  QByteArray sideFile(const char* name) const {
    QFile file(words.file(QString::fromLatin1(name)));
    // The marker text tells a file that was never written from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  GameOptions startOptions;
  testing::RecordingNotices notices;
  testing::ScriptedFileChooser chooser;
  testing::TempFolder words, elsewhere;
  QString wordsPath;
  // Declared last because it is built from the options, notices and chooser above; it is also
  // destroyed before them.
  TForm3 window;
};

TEST_F(WordListWindowTest, ImportShowsBothListsAndMovesToTheFilesFolder) {
  // Starts in another folder, so the folder check below can pass only if the import itself changed
  // it.
  elsewhere.enter();
  importFile(wordsPath);
  EXPECT_EQ(window.memo1()->toPlainText(), QStringLiteral("1  ab\n1  n. 甲\n2  cd\n2  v. 乙"));
  EXPECT_EQ(window.memo2()->toPlainText(), QStringLiteral("ab\nn. 甲\n0\ncd\nv. 乙\n1"));
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(words.path()).canonicalPath());
  EXPECT_EQ(chooser.filters, QStringList{QStringLiteral("文本文件（*.txt） (*.txt)")});
  EXPECT_EQ(window.table().word[1], "cd");
}

TEST_F(WordListWindowTest, CancelClearsBothListsAndKeepsTheTable) {
  importFile(wordsPath);
  // An empty optional stands for a cancelled dialog.
  chooser.answers.push_back(std::nullopt);
  click("Button1");
  EXPECT_TRUE(window.memo1()->toPlainText().isEmpty());
  EXPECT_TRUE(window.memo2()->toPlainText().isEmpty());
  EXPECT_EQ(window.table().word[0], "ab");
}

TEST_F(WordListWindowTest, AFileThatCannotBeOpenedShowsTheOpenError) {
  importFile(words.file(QStringLiteral("missing.txt")));
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_EQ(notices.messages[0].text, QStringLiteral("打开文件出错!"));
  EXPECT_EQ(notices.messages[0].caption, QStringLiteral("出错信息"));
  EXPECT_TRUE(window.table().word[0].isEmpty());
}

TEST_F(WordListWindowTest, AnInvalidStartNumberKeepsTheOldOneAndShowsTheErrorBox) {
  setStartNumber(QStringLiteral("3"));
  EXPECT_EQ(window.startNumber(), 3);
  setStartNumber(QStringLiteral("x1"));
  EXPECT_EQ(window.startNumber(), 3);
  EXPECT_EQ(notices.errors.size(), 1);
  // A minus sign is accepted, so negative numbers are valid input, unlike "x1".
  setStartNumber(QStringLiteral("-4"));
  EXPECT_EQ(window.startNumber(), -4);
}

// Side files the player wrote earlier survive every import that does not write them.
TEST_F(WordListWindowTest, SideFilesAreTouchedOnlyByAListModeImportWithSave) {
  for (const char* name : {kNumberedWordsFile, kNumberedMeaningsFile, kHardWordsFile})
    words.write(QString::fromLatin1(name), "earlier");

  importFile(wordsPath);  // table mode
  setStartNumber(QStringLiteral("0"));
  importFile(wordsPath);  // list mode, save off
  EXPECT_EQ(sideFile(kNumberedWordsFile), "earlier");
  EXPECT_EQ(sideFile(kHardWordsFile), "earlier");

  click("Button4");  // save on
  importFile(wordsPath);
  EXPECT_EQ(sideFile(kNumberedWordsFile), "1 ab   2 cd   ");
  // The title is entry 0 here, while the words file starts at 1.
  EXPECT_EQ(sideFile(kNumberedMeaningsFile), cp936("0 标题   1 n. 甲   2 v. 乙   "));
  // Only cd is listed, since its line carried the marker 9.
  EXPECT_EQ(sideFile(kHardWordsFile), cp936("@cd\nv. 乙\n"));
}

TEST_F(WordListWindowTest, ReopeningTheWindowTurnsTheSwitchesOff) {
  setStartNumber(QStringLiteral("0"));
  click("Button4");
  window.hide();
  window.show();
  importFile(wordsPath);
  // Had save stayed on in list mode, this file would hold "1 ab   2 cd   ".
  EXPECT_EQ(sideFile(kNumberedWordsFile), "<missing>");
}

TEST_F(WordListWindowTest, ASideFileThatCannotBeWrittenIsNamedAndTheImportGoesOn) {
  QDir(words.path()).mkdir(QString::fromLatin1(kHardWordsFile));  // a folder in the file's place
  setStartNumber(QStringLiteral("0"));
  click("Button4");
  importFile(wordsPath);
  const QStringList memo = window.memo1()->toPlainText().split(QLatin1Char('\n'));
  EXPECT_EQ(memo.size(), 6);
  EXPECT_EQ(memo.back(), QStringLiteral("无法写入文件 manci.txt"));
  EXPECT_EQ(sideFile(kNumberedWordsFile), "1 ab   2 cd   ");
}

TEST_F(WordListWindowTest, FontChoiceOfTheStartWindowPicksTheSplit) {
  const QString path = words.write(QStringLiteral("long.txt"), "t\n responsibility\nn. x\n");
  importFile(path);
  EXPECT_EQ(window.table().wordLine1[0], "responsibil");  // fontChoice 1: odd
  // Changed after the window was built: the choice is read at each import, so the same 14-letter
  // word now splits after 9 letters instead of 11.
  startOptions.fontChoice = 2;
  importFile(path);
  EXPECT_EQ(window.table().wordLine1[0], "responsib");
}

}  // namespace
}  // namespace cizhen
