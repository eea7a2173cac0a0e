// The word-list window: the dialog, the side files on disk beside the list, the start number and
// the switches, as a player meets them; files that are no word list, and what the player is told.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "battle/GameOptions.h"
#include "support/AnkiPackages.h"
#include "support/TempFolder.h"
#include "support/TestDoubles.h"
#include "support/WordFiles.h"
#include "vocabulary/WordFileImport.h"
#include "windows/WordListWindow.h"

namespace cizhen {
namespace {

using testing::wordFile;

class WordListWindowTest : public ::testing::Test {
 protected:
  WordListWindowTest() : window(inPlay, startOptions, notices, chooser) {
    window.show();  // an opening: the switches start at 0
    wordsPath = words.write(QStringLiteral("list.txt"), wordFile("标题", {{" ab", "n. 甲"}, {"9cd", "v. 乙"}}));
  }

  void click(const char* button) { QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton); }
  void importFile(const QString& path) {
    chooser.answers.push_back(path);
    click("Button1");
  }
  void setStartNumber(const QString& text) {
    window.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"))->setText(text);
    click("Button2");
  }
  QByteArray sideFile(const char* name) const {
    QFile file(words.file(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  WordsInPlay inPlay;
  GameOptions startOptions;
  testing::RecordingNotices notices;
  testing::ScriptedFileChooser chooser;
  testing::TempFolder words, elsewhere;
  QString wordsPath;
  WordListWindow window;
};

// The current directory stays where it was: once it moved to the list's folder, and a "help.txt"
// or a picture there replaced the game's own.
TEST_F(WordListWindowTest, ImportShowsBothListsAndLeavesTheCurrentFolder) {
  elsewhere.enter();
  importFile(wordsPath);
  EXPECT_EQ(window.lineListBox()->toPlainText(), QStringLiteral("1  ab\n1  n. 甲\n2  cd\n2  v. 乙"));
  EXPECT_EQ(window.tableListBox()->toPlainText(), QStringLiteral("ab\nn. 甲\n0\ncd\nv. 乙\n1"));
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(elsewhere.path()).canonicalPath());
  EXPECT_EQ(chooser.filters, QStringList{WordListWindow::kFilter});
  // Every reader's files are offered first, each pattern once: the dialog shows the text as written.
  EXPECT_TRUE(WordListWindow::kFilter.startsWith(QStringLiteral("词表 (*.txt *.kvtml *.apkg *.colpkg *.json *.csv *.tsv);;")));
  EXPECT_EQ(WordListWindow::kFilter.count(QStringLiteral("*.kvtml")), 1);
  EXPECT_EQ(window.table().word[1], "cd");
}

TEST_F(WordListWindowTest, CancelClearsBothListsAndKeepsTheTable) {
  importFile(wordsPath);
  chooser.answers.push_back(std::nullopt);
  click("Button1");
  EXPECT_TRUE(window.lineListBox()->toPlainText().isEmpty());
  EXPECT_TRUE(window.tableListBox()->toPlainText().isEmpty());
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
  setStartNumber(QStringLiteral("-4"));
  EXPECT_EQ(window.startNumber(), -4);
}

// "定起始数" says at once which number the next import starts from.
TEST_F(WordListWindowTest, TheStartNumberTakenIsShownAtOnce) {
  auto shown = [&] { return window.findChild<QLabel*>(QStringLiteral("StartNumberShown"))->text(); };
  EXPECT_EQ(shown(), QStringLiteral("起始数：1"));
  setStartNumber(QStringLiteral("51"));
  EXPECT_EQ(shown(), QStringLiteral("起始数：51"));
  setStartNumber(QStringLiteral("x"));
  EXPECT_EQ(shown(), QStringLiteral("起始数：51"));
  setStartNumber(QStringLiteral("0"));
  EXPECT_EQ(shown(), QStringLiteral("起始数：0（列出全文）"));
}

// Each opening starts with empty boxes whose hint says what to do, whatever the last opening
// showed (an import, the book of missed words).
TEST_F(WordListWindowTest, EveryOpeningStartsCleanWithTheHint) {
  EXPECT_TRUE(window.lineListBox()->toPlainText().isEmpty());
  EXPECT_TRUE(window.lineListBox()->placeholderText().contains(QStringLiteral("新的单词")))
      << window.lineListBox()->placeholderText().toStdString();
  importFile(wordsPath);
  ASSERT_FALSE(window.lineListBox()->toPlainText().isEmpty());
  window.hide();
  window.show();
  EXPECT_TRUE(window.lineListBox()->toPlainText().isEmpty());
  EXPECT_TRUE(window.tableListBox()->toPlainText().isEmpty());
  EXPECT_TRUE(window.lineListBox()->placeholderText().contains(QStringLiteral("现在的词表：标题（第 1 词起，导入 2 词）")))
      << window.lineListBox()->placeholderText().toStdString();
}

// Side files the player wrote earlier survive every import that does not write them.
TEST_F(WordListWindowTest, SideFilesAreTouchedOnlyByAListModeImportWithSave) {
  for (const char* name : {kNumberedWordsFile, kNumberedMeaningsFile, kHardWordsFile}) words.write(QString::fromLatin1(name), "earlier");

  importFile(wordsPath);  // table mode
  setStartNumber(QStringLiteral("0"));
  importFile(wordsPath);  // list mode, save off
  EXPECT_EQ(sideFile(kNumberedWordsFile), "earlier");
  EXPECT_EQ(sideFile(kHardWordsFile), "earlier");

  click("Button4");  // save on
  importFile(wordsPath);
  EXPECT_EQ(sideFile(kNumberedWordsFile), "1 ab   2 cd   ");
  EXPECT_EQ(sideFile(kNumberedMeaningsFile), cp936("0 标题   1 n. 甲   2 v. 乙   "));
  EXPECT_EQ(sideFile(kHardWordsFile), cp936("@cd\nv. 乙\n"));
}

TEST_F(WordListWindowTest, ReopeningTheWindowTurnsTheSwitchesOff) {
  setStartNumber(QStringLiteral("0"));
  click("Button4");
  window.hide();
  window.show();
  importFile(wordsPath);
  EXPECT_EQ(sideFile(kNumberedWordsFile), "<missing>");
}

TEST_F(WordListWindowTest, ASideFileThatCannotBeWrittenIsNamedAndTheImportGoesOn) {
  QDir(words.path()).mkdir(QString::fromLatin1(kHardWordsFile));  // a folder in the file's place
  const QString victim = elsewhere.write(QStringLiteral("victim.txt"), "not a side file");
  QFile::link(victim, words.file(QString::fromLatin1(kNumberedMeaningsFile)));  // a link out of the folder
  setStartNumber(QStringLiteral("0"));
  click("Button4");
  importFile(wordsPath);
  const QStringList memo = window.lineListBox()->toPlainText().split(QLatin1Char('\n'));
  EXPECT_EQ(memo.size(), 7);
  EXPECT_EQ(memo.mid(5), (QStringList{QStringLiteral("无法写入文件 mdanci.txt：它不是普通文件（链接、管道、设备或文件夹），没有动它"),
                                      QStringLiteral("无法写入文件 manci.txt：它不是普通文件（链接、管道、设备或文件夹），没有动它")}));
  EXPECT_EQ(sideFile(kNumberedWordsFile), "1 ab   2 cd   ");
  QFile target(victim);
  ASSERT_TRUE(target.open(QIODevice::ReadOnly));
  EXPECT_EQ(target.readAll(), "not a side file");
  // The end of a long line list is out of view: a side file not saved is told in a box too.
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_EQ(notices.messages[0].text, memo.mid(5).join(QLatin1Char('\n')));
  EXPECT_EQ(notices.messages[0].caption, QStringLiteral("出错信息"));
}

// Saved with "save" and imported again with "save": the hard-word file is left as it was.
TEST_F(WordListWindowTest, TheImportedSideFileIsLeftAsItWasAndTheBoxSaysSo) {
  setStartNumber(QStringLiteral("0"));
  click("Button4");
  importFile(wordsPath);
  const QByteArray saved = sideFile(kHardWordsFile);
  ASSERT_EQ(saved, cp936("@cd\nv. 乙\n"));
  importFile(words.file(QString::fromLatin1(kHardWordsFile)));
  EXPECT_EQ(sideFile(kHardWordsFile), saved);
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_EQ(notices.messages[0].text, QStringLiteral("无法写入文件 manci.txt：它就是正在导入的词表，没有动它"));
}

// A list whose lines end in carriage returns alone is read line by line, and the box says how.
TEST_F(WordListWindowTest, AListOfCarriageReturnsIsReadAsLinesAndSaysSo) {
  importFile(words.write(QStringLiteral("mac.txt"), wordFile("标题", {{" ab", "n. 甲"}, {"9cd", "v. 乙"}}, "\r")));
  EXPECT_EQ(window.table().word[1], "cd");
  EXPECT_EQ(window.table().wordLength[0], 2);
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_TRUE(notices.messages[0].text.contains(QStringLiteral("回车"))) << notices.messages[0].text.toStdString();
}

// The short list of a teacher: its three characters are each, alone, valid two-byte UTF-8.
TEST_F(WordListWindowTest, AShortListShowsItsMeaningsInGb2312AndInUtf8) {
  const QString list = QStringLiteral("Words\r\n cat\r\nn. 猫\r\n water\r\nn. 水\r\n go\r\nvi. 去\r\n");
  for (const QByteArray& file : {toCp936(list), list.toUtf8()}) {
    importFile(words.write(QStringLiteral("short.txt"), file));
    EXPECT_EQ(window.tableListBox()->toPlainText(), QStringLiteral("cat\nn. 猫\n0\nwater\nn. 水\n0\ngo\nvi. 去\n1"));
    EXPECT_EQ(window.table().meaning[0], cp936("n. 猫"));
  }
}

// A file that is no word list to import says why in the error box; nothing else changes.
struct RefusedFile {
  const char* name;
  QString (*make)(const testing::TempFolder& folder);  // empty: not possible here
  const char* reason;                                  // part of the box's text
};
void PrintTo(const RefusedFile& c, std::ostream* out) { *out << c.name; }

class RefusedFileWindowTest : public WordListWindowTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileWindowTest, SaysWhyAndChangesNothing) {
  importFile(wordsPath);  // the table holds ab and cd
  for (const char* name : {kNumberedWordsFile, kNumberedMeaningsFile, kHardWordsFile}) words.write(QString::fromLatin1(name), "earlier");
  const QString path = GetParam().make(elsewhere);
  if (path.isEmpty()) GTEST_SKIP() << "not available here";
  setStartNumber(QStringLiteral("0"));
  click("Button4");  // list mode with save: the import that writes most
  importFile(path);
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_TRUE(notices.messages[0].text.contains(QString::fromUtf8(GetParam().reason))) << notices.messages[0].text.toStdString();
  EXPECT_EQ(notices.messages[0].caption, QStringLiteral("出错信息"));
  EXPECT_TRUE(window.lineListBox()->toPlainText().isEmpty());
  EXPECT_TRUE(window.tableListBox()->toPlainText().isEmpty());
  EXPECT_EQ(window.table().word[1], "cd");
  for (const char* name : {kNumberedWordsFile, kNumberedMeaningsFile, kHardWordsFile}) EXPECT_EQ(sideFile(name), "earlier") << name;
}

INSTANTIATE_TEST_SUITE_P(
    WordListWindow, RefusedFileWindowTest,
    ::testing::Values(
        RefusedFile{"folder", [](const testing::TempFolder& f) { return f.path(); }, "不是普通文件"},
        RefusedFile{"fifo",
                    [](const testing::TempFolder& f) {
                      const QString path = f.file(QStringLiteral("fifo.txt"));
                      return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
                    },
                    "不是普通文件"},
        RefusedFile{
            "gb2312_behind_a_byte_order_mark",
            [](const testing::TempFolder& f) { return f.write(QStringLiteral("marked.txt"), "\xef\xbb\xbf" + cp936("t\n ab\nn. 苹果\n")); },
            "却不是 UTF-8"},
        RefusedFile{"nul_byte",
                    [](const testing::TempFolder& f) { return f.write(QStringLiteral("nul.txt"), QByteArray("t\n a\0b\nn. x\n", 12)); },
                    "NUL"},
        RefusedFile{
            "too_long_to_list",
            [](const testing::TempFolder& f) { return f.write(QStringLiteral("lines.txt"), QByteArray(kListModeLineLimit + 1, '\n')); },
            "太长"},
        RefusedFile{"package_with_a_path_out_of_it",
                    [](const testing::TempFolder& f) {
                      return f.write(QStringLiteral("deck.apkg"), testing::zipArchive({{QStringLiteral("../x"), "x"}}));
                    },
                    "../x"},
        RefusedFile{"package_whose_collection_is_not_sqlite",
                    [](const testing::TempFolder& f) {
                      return f.write(QStringLiteral("deck.apkg"), testing::zipArchive({{QStringLiteral("collection.anki21"), "words"}}));
                    },
                    "不是 SQLite"},
        RefusedFile{"csv_without_a_meaning", [](const testing::TempFolder& f) { return f.write(QStringLiteral("w.csv"), "cat\ndog,\n"); },
                    "没有可用的词"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lists of other programs, as the fixtures of the word tool hold them, fill the table and
// both boxes as a list of the game's own does.
struct OtherProgramsList {
  const char* file;
  const char* firstLines;  // the line list's first four lines
  const char* lastWord;    // and the word the table holds last
  int words;
};
void PrintTo(const OtherProgramsList& c, std::ostream* out) { *out << c.file; }

class OtherProgramsListTest : public WordListWindowTest, public ::testing::WithParamInterface<OtherProgramsList> {};

TEST_P(OtherProgramsListTest, FillsTheTableAndBothBoxes) {
  importFile(QStringLiteral(CIZHEN_TEST_FIXTURES "/words/formats/") + QString::fromLatin1(GetParam().file));
  const QStringList lines = window.lineListBox()->toPlainText().split(u'\n');
  EXPECT_EQ(lines.mid(0, 4).join(u'|'), QString::fromUtf8(GetParam().firstLines));
  EXPECT_EQ(lines.size(), 2 * GetParam().words);
  EXPECT_EQ(window.tableListBox()->toPlainText().split(u'\n').size(), 3 * GetParam().words);
  EXPECT_EQ(window.table().word[GetParam().words - 1], GetParam().lastWord);
  EXPECT_TRUE(window.table().word[GetParam().words].isEmpty());
  EXPECT_TRUE(notices.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    WordListWindow, OtherProgramsListTest,
    ::testing::Values(OtherProgramsList{"kde-trainer-v1.kvtml", "1  horse|1  n. 马|2  sheep|2  n. 羊", "run", 3},
                      OtherProgramsList{"typing-trainer.json", "1  cancel|1  v. 取消；撤销|2  explain|2  v. 解释；说明", "keyboard", 6},
                      OtherProgramsList{"spreadsheet.csv", "1  book|1  n. 书|2  pen, fountain|2  n. 钢笔（\"自来水笔\"）", "ink", 4},
                      OtherProgramsList{"spreadsheet.tsv", "1  tea|1  n. 茶|2  milk, fresh|2  n. 牛奶 \"鲜奶\"", "juice", 3},
                      OtherProgramsList{"anki-export.tsv", "1  salt|1  n. 盐|2  sugar|2  n. 糖 白糖 & 砂糖", "bowl", 4},
                      OtherProgramsList{"anki-deck.apkg", "1  salt|1  n. 盐|2  sugar|2  n. 糖 白糖 & 砂糖", "cup", 5}),
    [](const auto& info) { return QString::fromLatin1(info.param.file).replace(u'.', u'_').replace(u'-', u'_').toStdString(); });

TEST_F(WordListWindowTest, CharactersOutsideGb2312AreNamedInOneNoticeAfterTheImport) {
  importFile(QStringLiteral(CIZHEN_TEST_FIXTURES "/words/formats/kde-trainer.kvtml"));
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_EQ(notices.messages[0].text, QStringLiteral("有 1 个词的单词或释义里有 GB2312 以外的字，已换成“?”"));
  EXPECT_EQ(window.table().meaning[3], cp936("v. 烤（?包）"));
  ASSERT_TRUE(inPlay.list.has_value());
  EXPECT_EQ(inPlay.list->title, cp936("厨房里的词"));
}

// A list chosen by its title from the start window: imported from the start number without the
// dialog and without side files; one with no word from there on changes nothing.
TEST_F(WordListWindowTest, AShippedListIsImportedFromTheStartNumber) {
  for (const char* name : {kNumberedWordsFile, kNumberedMeaningsFile, kHardWordsFile}) words.write(QString::fromLatin1(name), "earlier");
  const QString three =
      words.write(QStringLiteral("three.txt"), wordFile("三个词", {{" sun", "n. 太阳"}, {" sea", "n. 海"}, {" sky", "n. 天"}}));
  setStartNumber(QStringLiteral("2"));
  EXPECT_EQ(window.importShippedList(three), QStringLiteral("已换成随带的词表：三个词"));
  EXPECT_EQ(window.table().word[0], "sea");
  ASSERT_TRUE(inPlay.list);
  EXPECT_EQ(inPlay.list->startNumber, 2);
  setStartNumber(QStringLiteral("9"));
  EXPECT_EQ(window.importShippedList(three), QStringLiteral("三个词 从第 9 词起没有单词，词表没有换"));
  EXPECT_EQ(window.table().word[0], "sea");
  setStartNumber(QStringLiteral("0"));  // list mode takes the list from its first word
  window.importShippedList(three);
  EXPECT_EQ(window.table().word[0], "sun");
  for (const char* name : {kNumberedWordsFile, kNumberedMeaningsFile, kHardWordsFile}) EXPECT_EQ(sideFile(name), "earlier") << name;
  EXPECT_TRUE(chooser.filters.isEmpty());  // no dialog
}

TEST_F(WordListWindowTest, FontChoiceOfTheStartWindowPicksTheSplit) {
  const QString path = words.write(QStringLiteral("long.txt"), "t\n responsibility\nn. x\n");
  importFile(path);
  EXPECT_EQ(window.table().wordLine1[0], "responsibil");  // fontChoice 1: odd
  startOptions.fontChoice = 2;
  importFile(path);
  EXPECT_EQ(window.table().wordLine1[0], "responsib");
}

}  // namespace
}  // namespace cizhen
