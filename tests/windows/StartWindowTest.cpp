// The start window's options, driven through its buttons as a player would click them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "platform/PlayerSettings.h"
#include "support/TempFolder.h"
#include "support/TestDoubles.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/ReviewRecord.h"
#include "vocabulary/StartingWords.h"
#include "vocabulary/WordFileImport.h"
#include "vocabulary/WordList.h"
#include "windows/BattleWindow.h"
#include "windows/Program.h"
#include "windows/StartWindow.h"
#include "windows/WordListWindow.h"

namespace cizhen {
namespace {

// Every test starts as on a machine where the game never ran.
struct FreshSettings {
  FreshSettings() {
    PlayerSettings().clear();
    QFile::remove(MissedWordsBook::defaultPath());
    for (const char* side : {"", "-wal", "-shm"}) QFile::remove(ReviewRecord::defaultPath() + QLatin1String(side));
  }
};

class StartWindowTest : public ::testing::Test {
 protected:
  StartWindowTest() : program({notices, random, sound, chooser, voice}) { program.show(); }
  QString label(const char* name) { return start().findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  QPushButton* button(const char* name) { return start().findChild<QPushButton*>(QString::fromLatin1(name)); }
  QAction* menuItem(const char* name) { return start().findChild<QAction*>(QString::fromLatin1(name)); }

  StartWindow& start() { return *program.windows().start; }
  void click(const char* button) {
    auto* control = start().findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
  }
  QString status() { return start().findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(); }
  int difficulty() { return start().options().difficulty; }

  FreshSettings fresh;
  testing::RecordingNotices notices;
  testing::ScriptedRandom random;
  testing::RecordingSoundPlayer sound;
  testing::ScriptedFileChooser chooser;
  testing::RecordingVoice voice;
  Program program;
};

TEST_F(StartWindowTest, ActivationSetsTheFirstOptions) {
  EXPECT_EQ(start().windowTitle(), QStringLiteral("WD飞鸿词阵对弈网络版V1.0"));
  EXPECT_EQ(start().options().fontChoice, 1);
  EXPECT_EQ(start().options().opponentChoice, Opponent::Computer);
  EXPECT_EQ(difficulty(), 1);
  EXPECT_EQ(status(), QStringLiteral(" 对手为电脑！"));
  EXPECT_EQ(start().playerName(), QStringLiteral("电闪雷鸣"));
}

TEST_F(StartWindowTest, OpponentCyclesBackToTheComputerAfterThreeClicks) {
  struct Step {
    Opponent choice;
    const char* status;
  };
  const Step steps[] = {{Opponent::NetworkFirstMover, "  对手为网上的人！我方先"},
                        {Opponent::NetworkSecondMover, "  对手为网上的人！我方后"},
                        {Opponent::Computer, "  对手为电脑！"},
                        {Opponent::NetworkFirstMover, "  对手为网上的人！我方先"}};
  for (const Step& step : steps) {
    click("Button5");
    EXPECT_EQ(start().options().opponentChoice, step.choice);
    EXPECT_EQ(status(), QString::fromUtf8(step.status));
  }
}

TEST_F(StartWindowTest, FontClicksOnlyCountUp) {
  for (int i = 0; i < 4; ++i) click("Button1");
  EXPECT_EQ(start().options().fontChoice, 5);
  EXPECT_EQ(start().options().fontChoice % 4, 1);
  EXPECT_EQ(start().options().fontChoice % 2, 1);
}

TEST_F(StartWindowTest, TheLastDifficultyWinsAndIsKeptInTheBattleState) {
  click("Button4");
  click("Button3");
  EXPECT_EQ(difficulty(), 2);
  click("Button2");
  click("Button4");
  EXPECT_EQ(difficulty(), 3);
}

TEST_F(StartWindowTest, PracticeIsDifficultyZeroAndSaysWhatItDoes) {
  click("Button6");  // 练习
  EXPECT_EQ(difficulty(), 0);
  EXPECT_TRUE(status().contains(QStringLiteral("练习"))) << status().toStdString();
  click("Button2");
  EXPECT_EQ(difficulty(), 1);
}

TEST_F(StartWindowTest, MenuHasItsItemsInOrder) {
  QStringList items;
  for (QAction* menu : start().menuBar()->actions()) {
    items.append(menu->text());
    for (QAction* item : menu->menu()->actions()) items.append(item->text());
  }
  EXPECT_EQ(items, QStringList({"File", "选新单词", "新的游戏", "随带词表", "", "读单词", "错词本", "清空错词本", "学习进度", "", "Exit",
                                "Help", "游戏规则", "作者"}));
}

// The shortcuts a desktop program has, shown in the menus beside their entries.
TEST_F(StartWindowTest, TheMenuEntriesHaveTheirShortcuts) {
  const struct {
    const char* item;
    const char* keys;
  } shortcuts[] = {{"N1", "Ctrl+O"}, {"N2", "Ctrl+N"}, {"Exit1", "Ctrl+Q"}, {"N3", "F1"}};
  for (const auto& entry : shortcuts)
    EXPECT_EQ(menuItem(entry.item)->shortcut(), QKeySequence(QString::fromLatin1(entry.keys))) << entry.item;
}

TEST_F(StartWindowTest, WindowsAreCreatedWithTheirCaptionsAndOnlyTheStartWindowShows) {
  const ProgramWindows& windows = program.windows();
  EXPECT_TRUE(windows.start->isVisible());
  const QWidget* others[] = {reinterpret_cast<QWidget*>(windows.about), reinterpret_cast<QWidget*>(windows.wordList),
                             reinterpret_cast<QWidget*>(windows.battle), reinterpret_cast<QWidget*>(windows.rules),
                             reinterpret_cast<QWidget*>(windows.quiz)};
  for (const QWidget* window : others) EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(windows.battle->windowTitle(), QStringLiteral("WD词阵对弈"));
  EXPECT_EQ(windows.progress, nullptr);  // made from its module when it is first opened
}

TEST_F(StartWindowTest, TheChosenDifficultyLooksPressedAndTheFontIsNamed) {
  EXPECT_TRUE(button("Button2")->isChecked());  // 难度1 from the start
  // Named with the kind of face the packages of the game install for it.
  EXPECT_EQ(label("FontName"), QStringLiteral("华文行楷（楷体）"));
  click("Button4");
  click("Button1");
  for (const char* name : {"Button2", "Button3", "Button4", "Button6"})
    EXPECT_EQ(button(name)->isChecked(), QByteArray(name) == "Button4") << name;
  EXPECT_EQ(label("FontName"), QStringLiteral("宋体"));
  click("Button1");
  EXPECT_EQ(label("FontName"), QStringLiteral("华文中宋（明体）"));
  click("Button1");
  EXPECT_EQ(label("FontName"), QStringLiteral("华文细黑（黑体）"));
  click("Button4");  // a second click on the chosen one leaves it chosen
  EXPECT_TRUE(button("Button4")->isChecked());
  click("Button6");
  EXPECT_TRUE(button("Button6")->isChecked());
  EXPECT_FALSE(button("Button4")->isChecked());
  EXPECT_FALSE(button("Button5")->isCheckable());
}

TEST_F(StartWindowTest, TheFirstStartShowsTheShippedListAndSaysSo) {
  EXPECT_EQ(label("WordList"), QStringLiteral("词表：小学英语词汇（第 1 词起，导入 50 词）"));
  EXPECT_EQ(label("WordNotice"), QStringLiteral("已载入随带的词表：小学英语词汇"));
  EXPECT_FALSE(program.windows().wordList->table().word[49].isEmpty());
}

TEST_F(StartWindowTest, TheVoiceSwitchIsKeptForTheNextStart) {
  QAction* voiceItem = menuItem("Voice1");
  EXPECT_TRUE(voiceItem->isChecked());
  EXPECT_TRUE(voice.isEnabled());
  voiceItem->trigger();
  EXPECT_FALSE(voice.isEnabled());
  testing::RecordingVoice nextVoice;
  Program next({notices, random, sound, chooser, nextVoice});
  EXPECT_FALSE(nextVoice.isEnabled());
  EXPECT_FALSE(next.windows().start->findChild<QAction*>(QStringLiteral("Voice1"))->isChecked());
}

TEST_F(StartWindowTest, TheChosenLevelIsKeptForTheNextStart) {
  click("Button6");  // 练习
  {
    Program next({notices, random, sound, chooser, voice});
    next.show();
    StartWindow& again = *next.windows().start;
    EXPECT_EQ(again.options().difficulty, 0);
    EXPECT_TRUE(again.findChild<QPushButton*>(QStringLiteral("Button6"))->isChecked());
    EXPECT_TRUE(again.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage().contains(QStringLiteral("练习")));
    QTest::mouseClick(again.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);  // 难度3
  }
  Program third({notices, random, sound, chooser, voice});
  third.show();
  EXPECT_EQ(third.windows().start->options().difficulty, 3);
  EXPECT_TRUE(third.windows().start->findChild<QPushButton*>(QStringLiteral("Button4"))->isChecked());
}

TEST_F(StartWindowTest, AKeptLevelThatIsNoLevelGivesTheFirstOne) {
  for (const QVariant& kept : {QVariant(7), QVariant(-1), QVariant(QStringLiteral("练习"))}) {
    PlayerSettings().setValue(QStringLiteral("game/difficulty"), kept);
    Program next({notices, random, sound, chooser, voice});
    next.show();
    EXPECT_EQ(next.windows().start->options().difficulty, 1) << kept.toString().toStdString();
  }
}

// Runs `check` on the modal window once it is up, then closes it.
template <typename Check>
void whenModalShows(Check check) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, check] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      check(modal);
      modal->close();
    }
  });
  poll->start(10);
}

// A newcomer starts a game from the button on the start window, as from File → 新的游戏.
TEST_F(StartWindowTest, TheStartButtonOpensTheBattle) {
  QWidget* opened = nullptr;
  whenModalShows([&](QWidget* modal) { opened = modal; });
  click("StartGame");
  EXPECT_EQ(opened, static_cast<QWidget*>(program.windows().battle));
}

TEST_F(StartWindowTest, TheMissedWordsOpenInTheWordListWindowReadyToImport) {
  MissedWordsBook(MissedWordsBook::defaultPath()).add("abandon", cp936("vt. 放弃"));
  QString shown;
  whenModalShows([&](QWidget* modal) { shown = static_cast<WordListWindow*>(modal)->lineListBox()->toPlainText(); });
  menuItem("Missed1")->trigger();
  EXPECT_TRUE(shown.contains(QStringLiteral("1  abandon  vt. 放弃"))) << shown.toStdString();
  EXPECT_EQ(chooser.suggestion, MissedWordsBook::defaultPath());  // the dialog opens on the book
}

// The start window is on the screen before any other window is made; the menu makes them all
// the first time it opens one, and the word list it opens holds the words the start window names.
TEST_F(StartWindowTest, OtherWindowsAreMadeWhenTheMenuFirstOpensOne) {
  StartWindow* startWindow = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<StartWindow*>(window)) startWindow = found;
  ASSERT_NE(startWindow, nullptr);
  const auto childWindows = [startWindow] {
    int count = 0;
    for (const QWidget* child : startWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) count += child->isWindow() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(childWindows(), 0);
  QString opened;
  whenModalShows([&](QWidget* modal) { opened = modal->objectName(); });
  startWindow->findChild<QAction*>(QStringLiteral("N1"))->trigger();  // 选新单词
  EXPECT_EQ(opened, QStringLiteral("Form3"));
  EXPECT_EQ(childWindows(), 5);
  EXPECT_FALSE(program.windows().wordList->table().word[0].isEmpty());
}

TEST_F(StartWindowTest, TheMemorySwitchIsKeptForTheNextStart) {
  EXPECT_FALSE(button("MemoryChoice")->isChecked());
  EXPECT_FALSE(start().options().wordsByMemory);
  click("MemoryChoice");
  EXPECT_TRUE(start().options().wordsByMemory);
  EXPECT_EQ(status(), QStringLiteral("  按记忆选词：该复习的词先上阵"));
  click("Button5");  // a network opponent
  click("MemoryChoice");
  click("MemoryChoice");
  EXPECT_EQ(status(), QStringLiteral("  按记忆选词只用于和电脑下，网络对局用导入的词"));
  Program next({notices, random, sound, chooser, voice});
  EXPECT_TRUE(next.windows().start->options().wordsByMemory);
  EXPECT_TRUE(next.windows().start->findChild<QPushButton*>(QStringLiteral("MemoryChoice"))->isChecked());
}

// A word of the shipped list beyond its first fifty, missed yesterday: due today.
QString missAWordYesterday() {
  const std::optional<WordList> list = readWordList(shippedListPath());
  const QString word = fromCp936(list->words[59].word);
  ReviewRecord record(ReviewRecord::defaultPath());
  record.record({word, shippedListPath(), QDateTime::currentDateTime().addDays(-1), false, QStringLiteral("computer")});
  return word;
}

TEST_F(StartWindowTest, WithTheSwitchOnAComputerGameTakesTheDueWordsAndTheWindowCountsThem) {
  EXPECT_EQ(label("DueWords"), QStringLiteral("今天该复习 0 个词"));
  const QString due = missAWordYesterday();
  const WordTable imported = program.windows().wordList->table();
  auto tableHolds = [&](const QString& word) {
    const WordTable& table = program.windows().wordList->table();
    return std::find(table.word.begin(), table.word.end(), toCp936(word)) != table.word.end();
  };
  bool heldInGame = true;
  whenModalShows([&](QWidget*) { heldInGame = tableHolds(due); });
  menuItem("N2")->trigger();  // 新的游戏, the switch off
  EXPECT_FALSE(heldInGame);
  EXPECT_EQ(label("DueWords"), QStringLiteral("今天该复习 1 个词"));  // counted again after the game
  click("MemoryChoice");
  whenModalShows([&](QWidget*) { heldInGame = tableHolds(due); });
  menuItem("N2")->trigger();
  EXPECT_TRUE(heldInGame);
}

// The window comes from the progress module in the build tree, as the game loads it, so it is
// read through its controls' names.
TEST_F(StartWindowTest, TheProgressWindowOpensOnTheListInUse) {
  missAWordYesterday();
  QString caption, counts, list;
  whenModalShows([&](QWidget* modal) {
    caption = modal->windowTitle();
    counts = modal->findChild<QLabel*>(QStringLiteral("Counts"))->text();
    list = modal->findChild<QComboBox*>(QStringLiteral("Lists"))->currentData().toString();
  });
  menuItem("Progress1")->trigger();
  EXPECT_EQ(caption, QStringLiteral("学习进度"));
  EXPECT_EQ(list, QFileInfo(shippedListPath()).absoluteFilePath());
  EXPECT_EQ(counts, QStringLiteral("新词 745　　在学 1　　已会 0（记得住 21 天以上）　　今天该复习 1"));
}

// A record the game cannot read: once the window is up the player is told it was set aside,
// and the game goes on with a fresh one that counts no due words.
TEST_F(StartWindowTest, ADamagedRecordIsToldOfOnceAndAFreshOneStarts) {
  program.windows();  // the fixture's game has opened its record before this one is damaged
  for (const char* side : {"", "-wal", "-shm"}) QFile::remove(ReviewRecord::defaultPath() + QLatin1String(side));
  {
    QFile damaged(ReviewRecord::defaultPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("no database, only some bytes\n");
  }
  testing::RecordingNotices told;
  Program next({told, random, sound, chooser, voice});
  next.show();
  const StartWindow& window = *next.windows().start;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.messages.isEmpty(); }, 10000)) << "no notice of the damaged record within 10 s";
  ASSERT_EQ(told.messages.size(), 1);
  EXPECT_EQ(told.messages.front().caption, QStringLiteral("学习记录"));
  EXPECT_TRUE(told.messages.front().text.contains(QStringLiteral("已损坏"))) << told.messages.front().text.toStdString();
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("DueWords"))->text(), QStringLiteral("今天该复习 0 个词"));
  EXPECT_TRUE(ReviewRecord(ReviewRecord::defaultPath()).openingNotice().isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(told.messages.size(), 1);
}

// A book of missed words that was not read is not shown as an empty one: the window says why.
TEST_F(StartWindowTest, ARefusedBookOfMissedWordsSaysWhy) {
  const QString path = MissedWordsBook::defaultPath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  const testing::TempFolder elsewhere;
  const struct {
    const char* name;
    std::function<bool()> make;
    const char* reason;
  } books[] = {
      {"fifo", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, "不是普通文件"},
      {"link", [&] { return QFile::link(elsewhere.write(QStringLiteral("book.txt"), cp936("错词本\n")), path); }, "不是普通文件"},
      {"too_large",
       [&] {
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.resize(MissedWordsBook::kLargestBook + 1);
       },
       "太大"},
  };
  for (const auto& book : books) {
    QFile::remove(path);
    ASSERT_TRUE(book.make()) << book.name;
    QString shown;
    whenModalShows([&](QWidget* modal) { shown = static_cast<WordListWindow*>(modal)->lineListBox()->toPlainText(); });
    menuItem("Missed1")->trigger();
    EXPECT_TRUE(shown.contains(QString::fromUtf8(book.reason))) << book.name << ": " << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("还没有答错的词"))) << book.name;
  }
  QFile::remove(path);
}

TEST_F(StartWindowTest, AnEmptyBookOfMissedWordsIsSaidToBeEmpty) {
  bool opened = false;
  QTimer closer;  // a window opened by mistake is closed again, and the test fails below
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = true;
      modal->close();
    }
  });
  closer.start(10);
  menuItem("Missed1")->trigger();
  EXPECT_FALSE(opened);
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_TRUE(notices.messages[0].text.contains(QStringLiteral("错词本里还没有词"))) << notices.messages[0].text.toStdString();
  EXPECT_EQ(chooser.suggestion, QString());  // no dialog prepared on a file that is not there
}

// 随带词表 offers the shipped lists by title; one chosen fills the table at once, is named on
// the start window and comes back at the next start.
TEST_F(StartWindowTest, AShippedListIsChosenByItsTitle) {
  QMenu* lists = start().findChild<QMenu*>(QStringLiteral("ShippedLists1"));
  ASSERT_NE(lists, nullptr);
  QStringList titles;
  QAction* junior = nullptr;
  for (QAction* item : lists->actions()) {
    titles.append(item->text());
    if (item->text() == QStringLiteral("初中英语词汇")) junior = item;
  }
  EXPECT_EQ(titles.mid(0, 5), QStringList({"小学英语词汇", "初中英语词汇", "高中英语词汇", "大学英语四级词汇", "大学英语六级及考研词汇"}));
  ASSERT_NE(junior, nullptr);
  const QByteArray firstPrimaryWord = program.windows().wordList->table().word[0];
  junior->trigger();
  EXPECT_EQ(label("WordList"), QStringLiteral("词表：初中英语词汇（第 1 词起，导入 50 词）"));
  EXPECT_EQ(label("WordNotice"), QStringLiteral("已换成随带的词表：初中英语词汇"));
  EXPECT_NE(program.windows().wordList->table().word[0], firstPrimaryWord);
  EXPECT_TRUE(notices.messages.isEmpty());
  ASSERT_TRUE(rememberedImport());
  EXPECT_EQ(QFileInfo(rememberedImport()->path).fileName(), QStringLiteral("junior.txt"));
}

// Without a sound device the start window says so on its status line as it opens, and the
// first word spoken says nothing more.
TEST(StartWindowSound, TheMissingSoundDeviceIsSaidAtStart) {
  FreshSettings fresh;
  testing::RecordingNotices notices;
  testing::ScriptedRandom random;
  testing::RecordingSoundPlayer sound;
  testing::ScriptedFileChooser chooser;
  testing::RecordingVoice voice;
  voice.notice = QStringLiteral("没有声音设备，不能读单词");
  Program program({notices, random, sound, chooser, voice});
  program.show();
  // Said once the window has been painted.
  auto* said = program.windows().start->findChild<QLabel*>(QStringLiteral("SoundNotice"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !said->text().isEmpty(); }, 10000)) << "no notice on the status line";
  EXPECT_EQ(said->text(), QStringLiteral("没有声音设备，不能读单词"));
  EXPECT_TRUE(voice.speak("cat").isEmpty());
}

TEST_F(StartWindowTest, EmptyingTheMissedWordsAsksFirst) {
  MissedWordsBook book(MissedWordsBook::defaultPath());
  book.add("abandon", cp936("vt. 放弃"));
  notices.answerYes = false;
  menuItem("ClearMissed1")->trigger();
  EXPECT_EQ(book.entries().size(), 1);
  notices.answerYes = true;
  menuItem("ClearMissed1")->trigger();
  EXPECT_TRUE(book.entries().isEmpty());
  EXPECT_EQ(notices.questions.size(), 2);
}

// The title is drawn bold, though the face that stands in for 黑体 has no bold of its own.
TEST_F(StartWindowTest, TheTitleIsBold) {
  auto* title = start().findChild<QLabel*>(QStringLiteral("Label1"));
  QLabel regular(title->text());
  QFont font = title->font();
  font.setBold(false);
  regular.setFont(font);
  regular.setPalette(title->palette());
  regular.resize(title->size());
  auto inked = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += qGreen(image.pixel(x, y)) > 180 && qRed(image.pixel(x, y)) < 120;
    return count;
  };
  const int bold = inked(title->grab().toImage()), plain = inked(regular.grab().toImage());
  EXPECT_GT(bold, plain * 5 / 4) << bold << " lime pixels bold, " << plain << " regular";
}

// The rules text names every menu item as the menu bar shows it.
TEST_F(StartWindowTest, TheRulesTextNamesEveryMenuItem) {
  QFile file(QDir(dataDirectory()).filePath(QStringLiteral("help.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString rules = fromCp936(file.readAll());
  for (QAction* menu : start().menuBar()->actions())
    for (QAction* item : menu->menu()->actions()) {
      if (item->isSeparator()) continue;
      const QString named = menu->text() + QStringLiteral(" → ") + item->text();
      EXPECT_TRUE(rules.contains(named)) << named.toStdString();
    }
}

// A FIFO in the settings file's place once held the game before its first window for ever. Now
// the game starts with the defaults and says so, once.
TEST(StartWindowSettings, ASettingsFileThatIsNoFileGivesTheDefaultsAndOneNotice) {
  FreshSettings fresh;
  const QString path = PlayerSettings::filePath();
  QFile::remove(path);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  testing::RecordingNotices notices;
  testing::ScriptedRandom random;
  testing::RecordingSoundPlayer sound;
  testing::ScriptedFileChooser chooser;
  testing::RecordingVoice voice;
  {
    Program program({notices, random, sound, chooser, voice});
    program.show();
    // Told over the start window once it is on the screen, not before it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notices.messages.isEmpty(); }, 10000)) << "waited for the notice after the first paint";
    EXPECT_TRUE(voice.isEnabled());
    program.windows().start->findChild<QAction*>(QStringLiteral("Voice1"))->trigger();
    EXPECT_FALSE(voice.isEnabled());
  }
  QFile::remove(path);
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_TRUE(notices.messages[0].text.contains(path) && notices.messages[0].text.contains(QStringLiteral("不是普通文件")))
      << notices.messages[0].text.toStdString();
}

TEST(StartWindowRestart, TheListImportedLastIsTheTableOfTheNextStart) {
  FreshSettings fresh;
  testing::RecordingNotices notices;
  testing::ScriptedRandom random;
  testing::RecordingSoundPlayer sound;
  testing::ScriptedFileChooser chooser;
  testing::RecordingVoice voice;
  const QString commonB = QDir(dataDirectory()).filePath(QStringLiteral("words/common-b.txt"));
  WordTable expected;
  ASSERT_TRUE(importWordFile(commonB, {}, expected, QDir::temp()));
  {
    Program first({notices, random, sound, chooser, voice});
    first.show();
    chooser.answers.push_back(commonB);
    first.windows().wordList->importChosenFile();
    ASSERT_EQ(first.windows().wordList->table().word, expected.word);
  }
  Program second({notices, random, sound, chooser, voice});
  second.show();
  EXPECT_EQ(second.windows().wordList->table().word, expected.word);
  EXPECT_EQ(second.windows().wordList->table().meaning, expected.meaning);
  const QString shown = second.windows().start->findChild<QLabel*>(QStringLiteral("WordList"))->text();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("词表：常用英语单词"))) << shown.toStdString();
  EXPECT_TRUE(second.windows().start->findChild<QLabel*>(QStringLiteral("WordNotice"))->text().isEmpty());
}

}  // namespace
}  // namespace cizhen
