// The book of missed words: each word once, in the word-file format with the hard-word mark,
// so that "难词" imports exactly these; a link or a device in its place is never written through;
// the book keeps its own encoding and what follows a Ctrl-Z; two games at once lose no word.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include "platform/Cp936.h"
#include "platform/TextLineReader.h"
#include "support/TempFolder.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen {
namespace {

using testing::TempFolder;

// Drives a MissedWordsBook over real files in a fresh scratch folder for each test and compares
// the bytes left on disk. contentOf reads them back and gives empty bytes when the file cannot be
// opened, so a missing book fails the comparison. add and clear answer with a notice that is empty
// on success. After the title line the book holds two lines for each word: the mark 9 with the
// word, then the meaning.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MissedWordsBook, KeepsEachWordOnceWithItsMeaningAndTheHardMark) {
  TempFolder folder;
  MissedWordsBook book(folder.file(QStringLiteral("data/missed-words.txt")));  // the folder is made too
  EXPECT_TRUE(book.add("cat", cp936("n. 猫")).isEmpty());
  EXPECT_TRUE(book.add("run", cp936("vi. 跑")).isEmpty());
  // Adding a word that is already in the book counts as success but writes no second pair, so
  // three calls leave two pairs.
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
  // startNumber 1 fills the table from slot 0, so abandon lands in word[0] and water's meaning in
  // meaning[1].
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
  // dog gets its line end and an empty meaning line. Without that filler 9pig would stand where
  // dog's meaning belongs and shift the pairs after it.
  EXPECT_EQ(contentOf(path), cp936("我的错词\n9cat\nn. 猫\n9dog\n\n9pig\nn. 猪\n"));
}

// Each book keeps what it holds and the way it is written: its encoding, its byte-order mark, its
// line ends, and whatever stands after a Ctrl-Z; a book that does not read right is left alone.
struct BookCase {
  const char* name;
  QByteArray book;
  QByteArray after;     // the whole file after "pig" was missed
  const char* refusal;  // part of the notice when the word was not kept; empty when it was
};
void PrintTo(const BookCase& c, std::ostream* out) { *out << c.name; }

class BookEncodingTest : public ::testing::TestWithParam<BookCase> {};

QList<QByteArray> wordsOf(const QList<MissedWordsBook::Entry>& entries) {
  QList<QByteArray> words;
  for (const MissedWordsBook::Entry& entry : entries) words.append(entry.word);
  return words;
}

TEST_P(BookEncodingTest, KeepsTheBooksOwnWay) {
  const BookCase& c = GetParam();
  TempFolder folder;
  const QString path = folder.write(QStringLiteral("missed-words.txt"), c.book);
  MissedWordsBook book(path);
  const QList<QByteArray> held = wordsOf(book.entries());
  const QString notice = book.add("pig", cp936("n. 猪"));
  EXPECT_EQ(contentOf(path), c.after.isEmpty() ? c.book : c.after);
  if (*c.refusal == 0) {
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    ASSERT_FALSE(book.entries().isEmpty());
    EXPECT_EQ(book.entries().back().word, "pig");
    EXPECT_EQ(book.entries().back().meaning, cp936("n. 猪"));
    // Taken out again (three right answers in a row), the word leaves the book as it was.
    EXPECT_TRUE(book.remove("pig").isEmpty());
    EXPECT_EQ(wordsOf(book.entries()), held);
    const QByteArray removed = contentOf(path);
    EXPECT_EQ(readTextContent(removed).facts.encoding, readTextContent(c.after).facts.encoding);
    const qsizetype end = c.book.indexOf('\x1a');
    EXPECT_TRUE(removed.endsWith(end < 0 ? QByteArray() : c.book.mid(end)));
  } else {
    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.refusal))) << notice.toStdString();
    EXPECT_FALSE(book.contents().problem.isEmpty());
    EXPECT_FALSE(book.remove("cat").isEmpty());
    EXPECT_EQ(contentOf(path), c.book);
  }
}

QByteArray utf8(const char* text) { return QByteArray(text); }
const QByteArray kMark = "\xef\xbb\xbf";

// A UTF-8 book whose first 64 KiB of weighing, as the book's reader once did it, ended inside a
// character: the book then took itself for GB2312 and got GB2312 words behind its UTF-8 ones.
QByteArray longUtf8Book() {
  QByteArray book = utf8("错词本\n");
  // ASCII pairs up to just before the 64 KiB mark, then a meaning whose 猫 begins at byte 65,534.
  for (int i = 0; 65534 - book.size() > 100; ++i) book += "9w" + QByteArray::number(i) + "\nn. " + QByteArray(40, 'q') + "\n";
  const qsizetype pad = 65534 - book.size() - 5;  // "9", the pad, "\n", "n. "
  book += "9" + QByteArray(pad, 'z') + "\nn. " + utf8("猫\n");
  return book;
}

INSTANTIATE_TEST_SUITE_P(
    MissedWordsBook, BookEncodingTest,
    ::testing::Values(
        BookCase{"gb2312", cp936("错词本\n9cat\nn. 猫\n"), cp936("错词本\n9cat\nn. 猫\n9pig\nn. 猪\n"), ""},
        BookCase{"utf8_with_a_byte_order_mark", kMark + utf8("错词本\n9cat\nn. 猫\n"), kMark + utf8("错词本\n9cat\nn. 猫\n9pig\nn. 猪\n"),
                 ""},
        BookCase{"byte_order_mark_alone", kMark, kMark + utf8("错词本\n9pig\nn. 猪\n"), ""},
        BookCase{"utf8_beyond_gb2312", utf8("错词本\n9smile\nn. 😀\n"), utf8("错词本\n9smile\nn. 😀\n9pig\nn. 猪\n"), ""},
        BookCase{"utf8_over_64_kib", longUtf8Book(), longUtf8Book() + utf8("9pig\nn. 猪\n"), ""},
        BookCase{"crlf_line_ends", cp936("错词本\r\n9cat\r\nn. 猫\r\n"), cp936("错词本\r\n9cat\r\nn. 猫\r\n9pig\r\nn. 猪\r\n"), ""},
        BookCase{"carriage_returns_alone", cp936("错词本\r9cat\rn. 猫"), cp936("错词本\r9cat\rn. 猫\r9pig\rn. 猪\r"), ""},
        // Ctrl-Z ends a word file, as old editors wrote it: what follows is no part of the book,
        // but it is the player's, and it stays behind the new words.
        BookCase{"ctrl_z_padding", cp936("错词本\n9cat\nn. 猫\n\x1a\x1a"), cp936("错词本\n9cat\nn. 猫\n9pig\nn. 猪\n\x1a\x1a"), ""},
        BookCase{"text_after_a_ctrl_z", cp936("错词本\n9cat\nn. 猫\n\x1a老师：背熟"),
                 cp936("错词本\n9cat\nn. 猫\n9pig\nn. 猪\n\x1a老师：背熟"), ""},
        BookCase{"gb2312_behind_a_byte_order_mark", kMark + cp936("错词本\n9cat\nn. 猫\n"), {}, "不是 UTF-8"},
        BookCase{"nul_byte", QByteArray("t\n9c\0t\nn. x\n", 12), {}, "NUL"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two games at once, each missing 300 words: every word of both is kept.
TEST(MissedWordsBook, TwoGamesAtOnceLoseNoWord) {
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("missed-words.txt"));
  QProcess games[2];
  const char* prefixes[] = {"red", "blue"};
  for (int i = 0; i < 2; ++i)
    games[i].start(QStringLiteral(CIZHEN_MISSED_WORDS_WRITER), {path, QString::fromLatin1(prefixes[i]), QStringLiteral("300")});
  for (QProcess& game : games) {
    ASSERT_TRUE(game.waitForFinished(180000));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
  }
  const QList<MissedWordsBook::Entry> entries = MissedWordsBook(path).entries();
  EXPECT_EQ(entries.size(), 600);
  QSet<QByteArray> words;
  for (const auto& entry : entries) words.insert(entry.word);
  for (const char* prefix : prefixes)
    for (int n = 1; n <= 300; ++n) EXPECT_TRUE(words.contains(prefix + QByteArray::number(n))) << prefix << n;
  EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}

// A book that is not read is not an empty book: its contents say why.
TEST(MissedWordsBook, ARefusedBookSaysWhy) {
  TempFolder folder;
  const QString big = folder.write(QStringLiteral("big.txt"), cp936("错词本\n"));
  QFile(big).resize(MissedWordsBook::kLargestBook + 1);
  const QString fifo = folder.file(QStringLiteral("fifo.txt"));
  const bool haveFifo = ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0;
  const QString linked = folder.file(QStringLiteral("linked.txt"));
  QFile::link(folder.write(QStringLiteral("target.txt"), cp936("错词本\n9cat\nn. 猫\n")), linked);
  const struct {
    QString path;
    const char* reason;
  } refused[] = {{big, "太大"}, {fifo, "不是普通文件"}, {linked, "不是普通文件"}};
  for (const auto& book : refused) {
    if (book.path == fifo && !haveFifo) continue;
    const MissedWordsBook::Contents contents = MissedWordsBook(book.path).contents();
    EXPECT_TRUE(contents.entries.isEmpty());
    EXPECT_TRUE(contents.problem.contains(QString::fromUtf8(book.reason))) << contents.problem.toStdString();
  }
  EXPECT_TRUE(MissedWordsBook(folder.file(QStringLiteral("none-yet.txt"))).contents().problem.isEmpty());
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

// A line longer than a read (99 bytes) reads as several lines. A word is taken out as the book
// reads, and every other word reads as before: beside a long line only the word's own two lines
// go; with a long meaning the book is written again from its lines as they read.
TEST(MissedWordsBook, AWordAmongLongLinesIsTakenOutAsTheBookReadsIt) {
  TempFolder folder;
  const QByteArray longWord = "9" + QByteArray(150, 'a'), longMeaning = "n. " + QByteArray(150, 'b');
  const struct {
    QByteArray book, after;
  } books[] = {
      {"t\n" + longWord + "\n9pig\nn. x\n9cat\nn. y\n", "t\n" + longWord + "\n9cat\nn. y\n"},
      {"t\n9pig\n" + longMeaning + "\n9cat\nn. y\n", "t\n" + QByteArray(54, 'b') + "\n9cat\nn. y\n"},
  };
  for (const auto& c : books) {
    const QString path = folder.write(QStringLiteral("missed-words.txt"), c.book);
    MissedWordsBook book(path);
    QList<MissedWordsBook::Entry> others = book.entries();
    others.removeIf([](const MissedWordsBook::Entry& entry) { return entry.word == "pig"; });
    EXPECT_TRUE(book.remove("pig").isEmpty());
    EXPECT_EQ(contentOf(path), c.after);
    EXPECT_EQ(wordsOf(book.entries()), wordsOf(others));
  }
}

// A book that ends in a carriage return alone (cut off in the middle of a Windows line end) has
// its last line ended before the word goes in. That carriage return then joins the line end: the
// word is still put on a word line when the line before it was cut over two reads, and the book
// is left as it was, with a notice, when the ended line would read as the word itself.
TEST(MissedWordsBook, AStrayCarriageReturnAtTheEndJoinsTheLineEndBeforeTheWord) {
  TempFolder folder;
  const QByteArray cutWord = "9" + QByteArray(98, 'a');  // a whole read: the "\r" reads as the next line
  const struct {
    QByteArray book, after;  // after: empty when the word is refused
  } books[] = {
      {"t\n" + cutWord + "\r", "t\n" + cutWord + "\r\n\n9pig\nn. x\n"},
      {"t\n9cat\nn. y\n9pig\r", {}},
  };
  for (const auto& c : books) {
    const QString path = folder.write(QStringLiteral("missed-words.txt"), c.book);
    MissedWordsBook book(path);
    const QString notice = book.add("pig", "n. x");
    EXPECT_EQ(contentOf(path), c.after.isEmpty() ? c.book : c.after);
    EXPECT_EQ(notice.isEmpty(), !c.after.isEmpty()) << notice.toStdString();
    if (!c.after.isEmpty()) {
      EXPECT_EQ(wordsOf(book.entries()), (QList<QByteArray>{QByteArray(98, 'a'), "pig"}));
    }
  }
}

// In a UTF-8 book, the bytes of a byte-order mark at the start of a line further on read as "?",
// a mark byte like "9": "<mark>9pig" is the word "9pig", not "pig", and stays when "pig" goes.
TEST(MissedWordsBook, AMarkWithinTheBookIsNoPartOfTheWordAfterIt) {
  TempFolder folder;
  const QByteArray mark = "\xef\xbb\xbf";
  const QString path = folder.write(QStringLiteral("missed-words.txt"), mark + "t\n" + mark + "9pig\nn. x\n9pig\nn. \xe7\x8c\xaa\n");
  MissedWordsBook book(path);
  ASSERT_EQ(wordsOf(book.entries()), (QList<QByteArray>{"9pig", "pig"}));
  EXPECT_TRUE(book.remove("pig").isEmpty());
  EXPECT_EQ(contentOf(path), mark + "t\n" + mark + "9pig\nn. x\n");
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
