// Choosing a game's words by the learner's memory: a new learner gets the list's first fifty,
// words missed on one day come back the next, words known wait for their day, the same inputs
// give the same table; the book of missed words comes first when it is practised and never
// leaves an earlier import's words in the table; network games keep the imported words.

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "platform/Cp936.h"
#include "platform/RandomSource.h"
#include "support/TempFolder.h"
#include "support/WordFiles.h"
#include "vocabulary/GameWords.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/StudyWords.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen {
namespace {

using testing::TempFolder;

const QDate kDay(2025, 3, 1);

QStringList wordsOf(const QList<ListWord>& words) {
  QStringList names;
  for (const ListWord& word : words) names.append(fromCp936(word.word));
  return names;
}

QStringList numbered(int from, int to) {
  QStringList names;
  for (int i = from; i <= to; ++i) names.append(QStringLiteral("w%1").arg(i));
  return names;
}

QStringList tableWords(const WordTable& table) {
  QStringList names;
  for (const QByteArray& word : table.word)
    if (!word.isEmpty()) names.append(fromCp936(word));
  return names;
}

QStringList sorted(QStringList names) {
  names.sort();
  return names;
}

class StudyWordsTest : public ::testing::Test {
 protected:
  StudyWordsTest() : list(wordListOf(testing::numberedWordFile(80))), record(folder.file(QStringLiteral("review-record.sqlite"))) {}

  void answer(const char* word, QDate day, bool right) {
    ASSERT_TRUE(record.record({QString::fromUtf8(word), QStringLiteral("numbered"), QDateTime(day, QTime(9, 0)), right, {}}).memory);
  }
  QStringList choice(QDate day, int startNumber = 1, bool hard = false) {
    return wordsOf(chooseByMemory({list, startNumber, hard}, record.memories(), record.scheduler(), day));
  }

  TempFolder folder;
  WordList list;
  ReviewRecord record;
};

TEST_F(StudyWordsTest, ANewLearnerGetsTheListsFirstFiftyWords) { EXPECT_EQ(choice(kDay), numbered(1, 50)); }

TEST_F(StudyWordsTest, AWordMissedComesBackTheNextDayAndOneKnownWaitsForItsDay) {
  answer("w3", kDay, false);  // due the next day
  answer("w7", kDay, true);   // due two days later
  const QStringList nextDay = choice(kDay.addDays(1));
  EXPECT_EQ(nextDay.front(), QStringLiteral("w3"));
  EXPECT_FALSE(nextDay.contains(QStringLiteral("w7")));
  EXPECT_EQ(nextDay.mid(1), numbered(1, 2) + numbered(4, 6) + numbered(8, 51));
  const QStringList thirdDay = choice(kDay.addDays(3));
  EXPECT_EQ(thirdDay.mid(0, 2), (QStringList{QStringLiteral("w3"), QStringLiteral("w7")}));  // the missed one first
}

TEST_F(StudyWordsTest, DueWordsComeTheLeastLikelyRecalledFirst) {
  answer("w10", kDay, true);   // S 2.3, due on day 2
  answer("w20", kDay, false);  // S 0.2, due on day 1
  answer("w30", kDay.addDays(1), true);
  answer("w30", kDay.addDays(2), false);  // forgotten after a day: due on day 3
  const Fsrs fsrs;
  const QHash<QString, WordMemory> memories = record.memories();
  EXPECT_GT(fsrs.retrievability(5, memories[QStringLiteral("w10")].state.stability),
            fsrs.retrievability(4, memories[QStringLiteral("w30")].state.stability));
  EXPECT_EQ(choice(kDay.addDays(6)).mid(0, 3), (QStringList{QStringLiteral("w20"), QStringLiteral("w30"), QStringLiteral("w10")}));
}

TEST_F(StudyWordsTest, NewWordsStartAtTheStartNumberAndEarlierWordsComeBackWhenDue) {
  answer("w2", kDay, false);
  const QStringList fromThirty = choice(kDay.addDays(1), 30);
  EXPECT_EQ(fromThirty, QStringList{QStringLiteral("w2")} + numbered(30, 78));
}

TEST_F(StudyWordsTest, WithTheListLearntTheRestFillsTheTable) {
  const WordList shortList = wordListOf(testing::numberedWordFile(12));
  for (int i = 1; i <= 12; ++i) answer(QStringLiteral("w%1").arg(i).toUtf8().constData(), kDay, i != 5);
  const QList<ListWord> chosen = chooseByMemory({shortList}, record.memories(), record.scheduler(), kDay.addDays(1));
  ASSERT_EQ(chosen.size(), 12);
  EXPECT_EQ(fromCp936(chosen.front().word), QStringLiteral("w5"));  // answered wrong: due, the others not yet
}

TEST_F(StudyWordsTest, HardWordsOnlyWhenTheSwitchSaysSo) {
  list = wordListOf(testing::wordFile("t", {{"9hard", "n. 难"}, {" easy", "n. 易"}, {"9harder", "adj. 更难"}}));
  EXPECT_EQ(choice(kDay, 1, true), (QStringList{QStringLiteral("hard"), QStringLiteral("harder")}));
  EXPECT_EQ(choice(kDay, 1, false).size(), 3);
}

TEST(StudySlots, TheSlotsAreDrawnFromTheGamesRandomSourceTheSameForTheSameSeed) {
  const QList<ListWord> chosen = wordListOf(testing::numberedWordFile(50)).words;
  QList<ListWord> first = chosen, second = chosen;
  SeededRandom a(7), b(7);
  shuffleIntoSlots(first, a);
  shuffleIntoSlots(second, b);
  EXPECT_EQ(wordsOf(first), wordsOf(second));
  EXPECT_NE(wordsOf(first), wordsOf(chosen));
  EXPECT_EQ(sorted(wordsOf(first)), sorted(wordsOf(chosen)));
}

TEST(StudySlots, TheTableHoldsTheChosenWordsAndNothingElse) {
  WordTable table;
  ASSERT_TRUE(importWords(testing::numberedWordFile(50), {}, table).slotsWritten == 50);
  const QList<ListWord> words = wordListOf(testing::wordFile("t", {{" bicycle", "n. 自行车"}, {" go", "v. 走"}})).words;
  fillTable(table, words, 1);
  EXPECT_EQ(tableWords(table), (QStringList{QStringLiteral("bicycle"), QStringLiteral("go")}));
  EXPECT_EQ(table.meaning[1], cp936("v. 走"));
  EXPECT_EQ(table.posClass[1], 1);
  EXPECT_EQ(table.wordLength[0], 7);
  EXPECT_TRUE(table.meaning[2].isEmpty());
  WordTable imported;
  importWords(testing::wordFile("t", {{" bicycle", "n. 自行车"}, {" go", "v. 走"}}), {.fontChoice = 1}, imported);
  EXPECT_EQ(table.wordLine1, imported.wordLine1);
  EXPECT_EQ(table.wordLine2, imported.wordLine2);
}

// The table of each game, as the windows ask for it.
class GameWordsTest : public StudyWordsTest {
 protected:
  GameWordsTest() : book(folder.file(QStringLiteral("missed-words.txt"))), words(table, &record, book.path()) {
    listPath = folder.write(QStringLiteral("numbered.txt"), testing::numberedWordFile(80));
    rememberImport({listPath, 1, false});
  }
  // The word-list window's import of `path` with the given start number and hard-word switch, on
  // the day after kDay, as the games below are.
  void import(const QString& path, int startNumber = 1, bool hard = false) {
    words.beforeImport();
    ASSERT_TRUE(importWordFile(path, {.startNumber = startNumber, .hardWordToggle = hard ? 1 : 0}, table, QDir(folder.path())));
    words.imported(path, kDay.addDays(1), 1);
    loaded = LoadedWordList{path, {}, startNumber, hard, 0};
  }
  void newGame(Opponent opponent, bool byMemory, std::uint32_t seed = 5) {
    SeededRandom random(seed);
    words.prepareGame(opponent, byMemory, loaded, kDay.addDays(1), 1, random);
  }

  MissedWordsBook book;
  WordTable table;
  GameWords words;
  QString listPath;
  std::optional<LoadedWordList> loaded;
};

TEST_F(GameWordsTest, WithTheSwitchOnAGameAgainstTheComputerTakesItsWordsByMemory) {
  import(listPath, 31);
  answer("w5", kDay, false);
  newGame(Opponent::Computer, true);
  const QStringList game = tableWords(table);
  EXPECT_EQ(sorted(game), sorted(QStringList{QStringLiteral("w5")} + numbered(31, 79)));
  WordTable again = table;
  newGame(Opponent::Computer, true);  // the same record and seed: the same table
  EXPECT_EQ(table.word, again.word);
  EXPECT_EQ(table.meaning, again.meaning);
}

TEST_F(GameWordsTest, NetworkGamesAndTheSwitchOffKeepTheImportedWords) {
  import(listPath, 31);
  const WordTable imported = table;
  answer("w5", kDay, false);
  for (Opponent opponent : {Opponent::NetworkFirstMover, Opponent::NetworkSecondMover}) {
    newGame(Opponent::Computer, true);
    newGame(opponent, true);  // after a game by memory, the imported words come back
    EXPECT_EQ(table.word, imported.word);
  }
  newGame(Opponent::Computer, false);
  EXPECT_EQ(table.word, imported.word);
}

TEST_F(GameWordsTest, AnImportAfterAGameByMemoryBuildsOnTheImportedWords) {
  import(listPath);
  const WordTable imported = table;
  answer("w60", kDay, false);
  newGame(Opponent::Computer, true);
  ASSERT_NE(table.word, imported.word);
  import(listPath, 0);  // list mode writes no slot: the imported words stay what network games get
  newGame(Opponent::NetworkFirstMover, true);
  EXPECT_EQ(table.word, imported.word);
}

TEST_F(GameWordsTest, ThePractisedBookComesFirstThenTheListsDueAndNewWordsNeverLeftovers) {
  import(QStringLiteral(CIZHEN_TEST_FIXTURES "/words/ten.txt"));  // an earlier import of other words
  answer("w40", kDay, false);
  book.add("w12", "n. m12");
  book.add("w7", "n. m7");
  import(book.path(), 1, true);
  EXPECT_EQ(tableWords(table), (QStringList{QStringLiteral("w12"), QStringLiteral("w7"), QStringLiteral("w40")} + numbered(1, 6) +
                                numbered(8, 11) + numbered(13, 39) + numbered(41, 50)));
  EXPECT_EQ(table.meaning[2], "n. m40");
  newGame(Opponent::Computer, true);  // by memory the book still comes first, in drawn slots
  EXPECT_EQ(tableWords(table).size(), 50);
  EXPECT_TRUE(tableWords(table).contains(QStringLiteral("w12")));
  EXPECT_TRUE(tableWords(table).contains(QStringLiteral("w7")));
}

TEST_F(GameWordsTest, TodaysDueWordsAreCountedForTheListInUse) {
  import(listPath);
  answer("w1", kDay, false);
  answer("w2", kDay, true);
  EXPECT_EQ(words.dueWordCount(*loaded, kDay), 0);
  EXPECT_EQ(words.dueWordCount(*loaded, kDay.addDays(1)), 1);
  EXPECT_EQ(words.dueWordCount(*loaded, kDay.addDays(2)), 2);
  book.add("w1", "n. m1");
  import(book.path(), 1, true);
  EXPECT_EQ(words.dueWordCount(*loaded, kDay.addDays(2)), 2);  // the book's w1 and the list's w2, each once
}

}  // namespace
}  // namespace cizhen
