// How text files are cut into lines: 99 bytes a read, "\n" or "\r\n" ends a line, Ctrl-Z ends
// the text; how a file is opened (regular files only) and read (as far as asked, as CP936); how
// its bytes are judged (one judgement and one converter, wherever the reads are cut).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QList>

#include "platform/Cp936.h"
#include "platform/TextEncoding.h"
#include "platform/TextLineReader.h"
#include "support/TempFolder.h"

namespace cizhen {
namespace {

using Cut = TextLineReader::Cut;

QList<QByteArray> linesOf(TextLineReader& reader) {
  QList<QByteArray> lines;
  for (QByteArray line; reader.next(line);) lines.append(line);
  return lines;
}

QList<QByteArray> linesOf(const QByteArray& content, Cut cut = Cut::AtByte) {
  TextLineReader reader(content, cut);
  return linesOf(reader);
}

// The same text handed over in pieces of `size` bytes, as a file is read.
QList<QByteArray> linesInPieces(const QByteArray& content, qsizetype size, Cut cut = Cut::AtByte) {
  qsizetype offset = 0;
  TextLineReader reader(
      [&] {
        const QByteArray piece = content.mid(offset, size);
        offset += piece.size();
        return piece;
      },
      cut);
  return linesOf(reader);
}

// `characters` double-byte GB2312 characters.
QByteArray chinese(int characters) {
  const QString cycle = QStringLiteral("词阵对弈规则兵工厂");
  QString text;
  for (int i = 0; i < characters; ++i) text += cycle[i % cycle.size()];
  return toCp936(text);
}

struct ReadCase {
  const char* name;
  QByteArray content;
  QList<QByteArray> lines;
  Cut cut = Cut::AtByte;
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class TextLineReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextLineReaderTest, CutsLines) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(linesOf(c.content, c.cut), c.lines);
  // Read in pieces, the text gives the same lines, whatever the size of the pieces.
  for (const qsizetype size : {1, 2, 3, 100, 4096}) EXPECT_EQ(linesInPieces(c.content, size, c.cut), c.lines) << "pieces of " << size;
}

INSTANTIATE_TEST_SUITE_P(
    TextFiles, TextLineReaderTest,
    ::testing::Values(
        ReadCase{"empty_file", "", {}}, ReadCase{"trailing_line_end_adds_nothing", "a\nb\n", {"a", "b"}},
        ReadCase{"last_line_without_line_end", "a\nlast", {"a", "last"}}, ReadCase{"crlf_line_ends", "a\r\nb\r\n", {"a", "b"}},
        ReadCase{"lone_carriage_return_is_text", "a\rb\n", {"a\rb"}}, ReadCase{"empty_lines_kept", "\n\nx", {"", "", "x"}},
        ReadCase{"150_bytes_read_as_99_and_51", QByteArray(150, 'x') + "\n", {QByteArray(99, 'x'), QByteArray(51, 'x')}},
        ReadCase{"exactly_99_bytes_is_one_line", QByteArray(99, 'y') + "\r\nz", {QByteArray(99, 'y'), "z"}},
        ReadCase{"nul_bytes_stay_in_the_line", QByteArray("a\0b\n", 4), {QByteArray("a\0b", 3)}},
        // Ctrl-Z, the end-of-file mark of old DOS editors, ends the text wherever it stands.
        ReadCase{"ctrl_z_after_the_last_line_end_adds_no_line", "t\r\n cat\r\n\x1a", {"t", " cat"}},
        ReadCase{"ctrl_z_inside_a_line_ends_it",
                 "ab\x1a"
                 "cd\nef\n",
                 {"ab"}},
        ReadCase{"ctrl_z_first_leaves_no_text",
                 "\x1a"
                 "abc\n",
                 {}},
        ReadCase{"ctrl_z_after_a_carriage_return", "a\r\x1a\n", {"a\r"}},
        // Word files are cut at the byte, also inside a double-byte character.
        ReadCase{"word_files_cut_at_the_byte", chinese(60), {chinese(60).left(99), chinese(60).mid(99)}},
        // Shown text is cut between characters: the 99th byte would be the first half of one.
        ReadCase{"shown_text_cut_before_a_split_character", chinese(60), {chinese(49), chinese(60).mid(98)}, Cut::BetweenCharacters},
        ReadCase{"shown_text_cut_at_99_when_that_is_a_boundary",
                 "x" + chinese(60) + "\n",
                 {"x" + chinese(49), chinese(60).mid(98)},
                 Cut::BetweenCharacters},
        ReadCase{"shown_ascii_still_cut_at_99", QByteArray(150, 'r'), {QByteArray(99, 'r'), QByteArray(51, 'r')}, Cut::BetweenCharacters},
        ReadCase{"shown_text_of_98_bytes_and_a_line_end", chinese(49) + "\r\nz", {chinese(49), "z"}, Cut::BetweenCharacters}),
    [](const auto& info) { return std::string(info.param.name); });

// A FIFO, /dev/zero or a file far too long must not be read whole before the first line.
TEST(TextLineReader, AnEndlessSourceIsReadOnlyAsFarAsLinesAreAskedFor) {
  int pieces = 0;
  TextLineReader reader([&] {
    ++pieces;
    return QByteArray(64, '\n');
  });
  QByteArray line;
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(reader.next(line));
  EXPECT_LE(pieces, 1000 / 64 + 3);
}

struct OpenCase {
  const char* name;
  // Makes the thing to open in `folder` and returns its path; empty to skip the case here.
  QString (*make)(const testing::TempFolder& folder);
  TextFile::Problem problem;
};
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

constexpr qint64 kTestLimit = 1000;

class TextFileOpenTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(TextFileOpenTest, OpensOnlyRegularFilesAndNeverWaits) {
  const testing::TempFolder folder;
  const QString path = GetParam().make(folder);
  if (path.isEmpty()) GTEST_SKIP() << "not available here";
  TextFile file = openTextFile(path, kTestLimit);
  EXPECT_EQ(file.problem, GetParam().problem);
  EXPECT_EQ(file.lines.has_value(), GetParam().problem == TextFile::Problem::None);
  if (file.lines) {
    EXPECT_EQ(linesOf(*file.lines), QList<QByteArray>{"line"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextFileOpenTest,
    ::testing::Values(
        OpenCase{"regular_file", [](const testing::TempFolder& f) { return f.write("a.txt", "line\n"); }, TextFile::Problem::None},
        OpenCase{"link_to_a_regular_file",
                 [](const testing::TempFolder& f) {
                   QFile::link(f.write("a.txt", "line\n"), f.file("link.txt"));
                   return f.file("link.txt");
                 },
                 TextFile::Problem::None},
        OpenCase{"file_at_the_limit",
                 [](const testing::TempFolder& f) { return f.write("a.txt", "line\n" + QByteArray(kTestLimit - 5, '\x1a')); },
                 TextFile::Problem::None},
        OpenCase{"file_over_the_limit",
                 [](const testing::TempFolder& f) { return f.write("a.txt", "line\n" + QByteArray(kTestLimit - 4, '\x1a')); },
                 TextFile::Problem::TooLarge},
        OpenCase{"missing_file", [](const testing::TempFolder& f) { return f.file("missing.txt"); }, TextFile::Problem::CannotOpen},
        OpenCase{"link_to_nothing",
                 [](const testing::TempFolder& f) {
                   QFile::link(f.file("gone.txt"), f.file("link.txt"));
                   return f.file("link.txt");
                 },
                 TextFile::Problem::CannotOpen},
        OpenCase{"folder", [](const testing::TempFolder& f) { return f.path(); }, TextFile::Problem::NotARegularFile},
        // A FIFO with no writer: opening it the ordinary way would wait for one for ever.
        OpenCase{"fifo",
                 [](const testing::TempFolder& f) {
                   const QString path = f.file("fifo.txt");
                   return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
                 },
                 TextFile::Problem::NotARegularFile},
        OpenCase{"endless_device",
                 [](const testing::TempFolder&) { return QFile::exists("/dev/zero") ? QStringLiteral("/dev/zero") : QString(); },
                 TextFile::Problem::NotARegularFile},
        OpenCase{"link_to_a_fifo",
                 [](const testing::TempFolder& f) {
                   const QString path = f.file("fifo");
                   if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) return QString();
                   QFile::link(path, f.file("link.txt"));
                   return f.file("link.txt");
                 },
                 TextFile::Problem::NotARegularFile}),
    [](const auto& info) { return std::string(info.param.name); });

// The short list of the players' complaint: all three characters are, on their own, valid
// two-byte UTF-8 (猫 c3a8 "è", 水 cbae, 去 c8a5), so only the absence of any longer sequence
// tells this GB2312 file from UTF-8.
const QString kShortList = QStringLiteral("Words\n cat\nn. 猫\n water\nn. 水\n go\nvi. 去\n");

struct EncodingCase {
  const char* name;
  QByteArray file;
  QByteArray cp936;  // the text as the reader gives it
};
void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.name; }

// A file's first 64 KiB are one piece: this text puts a character across the seam.
QByteArray utf8AcrossTheFirstPiece() { return QByteArray(65535, 'a') + QStringLiteral("猫\n").toUtf8(); }

class TextFileEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(TextFileEncodingTest, ReadsGb2312AsItStandsAndConvertsUtf8) {
  const testing::TempFolder folder;
  TextFile file = openTextFile(folder.write("list.txt", GetParam().file), 1 << 20);
  ASSERT_TRUE(file.lines.has_value());
  EXPECT_EQ(linesOf(*file.lines), linesOf(GetParam().cp936));
  EXPECT_EQ(textFileAsCp936(GetParam().file), GetParam().cp936);  // the same verdict on a text in memory
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, TextFileEncodingTest,
    ::testing::Values(
        EncodingCase{"short_gb2312_list", toCp936(kShortList), toCp936(kShortList)},
        EncodingCase{"short_utf8_list", kShortList.toUtf8(), toCp936(kShortList)},
        EncodingCase{"utf8_with_a_byte_order_mark", "\xef\xbb\xbf" + kShortList.toUtf8(), toCp936(kShortList)},
        EncodingCase{"byte_order_mark_before_ascii", "\xef\xbb\xbfplain\n", "plain\n"},
        EncodingCase{"utf8_after_a_long_ascii_start", QByteArray(100000, 'a') + QStringLiteral("\nn. 猫\n").toUtf8(),
                     QByteArray(100000, 'a') + cp936("\nn. 猫\n")},
        EncodingCase{"utf8_character_across_the_first_piece", utf8AcrossTheFirstPiece(), QByteArray(65535, 'a') + cp936("猫\n")},
        // The verdict is settled 64 KiB past the first non-ASCII byte, here inside a character.
        EncodingCase{"utf8_settled_inside_a_character", QStringLiteral("猫").repeated(30000).toUtf8(), cp936("猫").repeated(30000)},
        EncodingCase{"utf8_beyond_cp936", QStringLiteral("n. 😀猫\n").toUtf8(), cp936("n. ?猫\n")},
        // UTF-8 with no character above U+07FF is exactly what GB2312 can look like.
        EncodingCase{"two_byte_utf8_only_is_gb2312", "caf\xc3\xa9\n", "caf\xc3\xa9\n"},
        // GB2312 whose first two characters happen to form a three-byte sequence, then break.
        EncodingCase{"gb2312_broken_after_a_three_byte_look_alike", "\xe4\xa1\xb0\xa1\n", "\xe4\xa1\xb0\xa1\n"},
        EncodingCase{"overlong_form_is_not_utf8", "\xe0\x80\xaf\xe4\xb8\x80\n", "\xe0\x80\xaf\xe4\xb8\x80\n"},
        EncodingCase{"surrogate_is_not_utf8", "\xed\xa0\x80\xe4\xb8\x80\n", "\xed\xa0\x80\xe4\xb8\x80\n"},
        EncodingCase{"cut_off_at_the_end_is_not_utf8", "\xe4\xb8\x80\xe4\xb8", "\xe4\xb8\x80\xe4\xb8"},
        // Only the text before Ctrl-Z counts: what an editor left after it proves nothing.
        EncodingCase{"bytes_after_ctrl_z_are_not_weighed", QStringLiteral("n. 猫\n").toUtf8() + "\x1a\xff\xfe", cp936("n. 猫\n")},
        // The whole text is weighed: UTF-8 that shows its first wide character late is UTF-8.
        EncodingCase{"first_wide_character_after_64_kib", "caf\xc3\xa9 " + QByteArray(70000, 'a') + QStringLiteral("猫\n").toUtf8(),
                     cp936("café ") + QByteArray(70000, 'a') + cp936("猫\n")},
        // Old Mac editors end lines with a carriage return alone: read as the line ends they are.
        EncodingCase{"carriage_returns_alone_end_lines", "t\r cat\rn. x\r\r", "t\n cat\nn. x\n\n"},
        EncodingCase{"carriage_returns_alone_in_utf8", QStringLiteral("t\r cat\rn. 猫\r").toUtf8(), cp936("t\n cat\nn. 猫\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// A text with no right reading is not read: a NUL byte (UTF-16, a picture), or a byte-order mark
// of UTF-8 before bytes that are no UTF-8 (GB2312 behind a mark, once read as "?" throughout).
struct UnreadableCase {
  const char* name;
  QByteArray file;
  TextFile::Problem problem;
  qint64 where;  // the byte the facts name
};
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableTextTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableTextTest, IsRefusedWithWhatIsWrongAndWhere) {
  const UnreadableCase& c = GetParam();
  const testing::TempFolder folder;
  const TextFile file = openTextFile(folder.write("list.txt", c.file), 1 << 20);
  EXPECT_EQ(file.problem, c.problem);
  EXPECT_FALSE(file.lines.has_value());
  EXPECT_EQ(c.problem == TextFile::Problem::NotText ? file.facts.nulAt : file.facts.brokenUtf8At, c.where);
  EXPECT_TRUE(file.facts.problem().contains(QStringLiteral("第 %1 个字节").arg(c.where + 1))) << file.facts.problem().toStdString();
  const TextContent content = readTextContent(c.file);  // the same verdict on a text in memory
  EXPECT_EQ(content.problem, c.problem);
  EXPECT_TRUE(content.cp936.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableTextTest,
    ::testing::Values(
        UnreadableCase{"nul_inside_a_word", QByteArray("t\n ca\0t\nn. x\n", 14), TextFile::Problem::NotText, 5},
        UnreadableCase{"utf16", QStringLiteral("t\n").toUtf8().prepend("\xff\xfe").replace("t", QByteArray("t\0", 2)),
                       TextFile::Problem::NotText, 3},
        // 苹 is c6 bb, valid two-byte UTF-8 on its own; 果 begins with b9, which cannot.
        UnreadableCase{"gb2312_behind_a_byte_order_mark", "\xef\xbb\xbf" + cp936("t\nn. 苹果\n"), TextFile::Problem::BrokenUtf8, 10},
        UnreadableCase{"marked_utf8_cut_off_at_the_end", QByteArray("\xef\xbb\xbfn. \xe7\x8c"), TextFile::Problem::BrokenUtf8, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, TheNoticesSayWhatIsWrong) {
  EXPECT_TRUE(surveyText(QByteArray("\xff\xfet\0", 4)).problem().contains(QStringLiteral("UTF-16")));
  EXPECT_TRUE(surveyText("a\rb").problem().contains(QStringLiteral("回车")));
  EXPECT_TRUE(surveyText("a\r\nb\rc").problem().isEmpty()) << "a carriage return alone among line feeds is text, as always";
  EXPECT_TRUE(surveyText(QStringLiteral("n. 猫\n").toUtf8()).problem().isEmpty());
}

// UTF-8 without a mark that breaks after many Chinese characters is read as GB2312, as any text
// that is no UTF-8, and says where it breaks; GB2312 whose first characters happen to be valid
// UTF-8 says nothing. (The judgement weighs the whole text: once a break after the first 64 KiB
// went unseen and the rest was read as UTF-8.)
TEST(TextFile, UTF8DamagedLateIsReadAsGb2312AndSaysWhere) {
  const QByteArray damaged = QStringLiteral("标题\n cat\nn. 猫咪，家猫，小猫，野猫，黑猫，白猫，花猫，老猫\n").toUtf8() + "\xff\n";
  const TextFacts facts = surveyText(damaged);
  EXPECT_EQ(facts.encoding, TextEncoding::Gb2312);
  EXPECT_TRUE(facts.utf8UntilBroken);
  EXPECT_EQ(facts.brokenUtf8At, damaged.indexOf('\xff'));
  EXPECT_TRUE(facts.readable());
  EXPECT_TRUE(facts.problem().contains(QStringLiteral("第 %1 个字节起却不是 UTF-8").arg(damaged.indexOf('\xff') + 1)))
      << facts.problem().toStdString();
  // 涓 (e4 b8) and 栋 (b6 b0) begin a valid UTF-8 character, then break.
  for (const QByteArray& gb2312 : {toCp936(QStringLiteral("t\n x\nn. 涓栋\n")), toCp936(kShortList)}) {
    EXPECT_FALSE(surveyText(gb2312).utf8UntilBroken);
    EXPECT_TRUE(surveyText(gb2312).problem().isEmpty());
  }
}

// A small text cut at every place, in two and in three pieces, is judged and converted as the
// whole text is: a character split between two reads comes out whole.
TEST(TextEncoding, EveryCutGivesTheVerdictAndTheTextOfTheWhole) {
  const QByteArray texts[] = {
      "\xef\xbb\xbf" + QStringLiteral("t\r\n 猫cat\nn. 😀ü\n").toUtf8(),
      QStringLiteral("n. 猫\n 水\n").toUtf8(),
      "\xef\xbb\xbf" + toCp936(QStringLiteral("n. 猫\n")),  // marked, and broken
      "\xe4\xb8\x80\xe4\xb8",                               // cut off at the end
      "\xe5\x90\n after\n\xe4\n\xf0\x90\x80\n",             // broken before line ends
      toCp936(kShortList),
      "n. \xef\xbb\xbf" + QStringLiteral("猫\n").toUtf8(),  // a byte-order mark inside the text is a character
  };
  for (const QByteArray& text : texts) {
    Utf8Evidence whole;
    whole.feed(text);
    const QByteArray converted = utf8ToCp936(text);
    for (qsizetype first = 0; first <= text.size(); ++first) {
      for (qsizetype second = first; second <= text.size(); ++second) {
        const QByteArrayView pieces[] = {QByteArrayView(text).first(first), QByteArrayView(text).sliced(first, second - first),
                                         QByteArrayView(text).sliced(second)};
        Utf8Evidence evidence;
        Utf8ToCp936 converter;
        QByteArray result;
        for (const QByteArrayView piece : pieces) {
          evidence.feed(piece);
          result += converter.convert(piece);
        }
        result += converter.finish();
        ASSERT_EQ(evidence.verdict(), whole.verdict()) << text.toHex().constData() << " cut at " << first << ", " << second;
        ASSERT_EQ(evidence.firstBrokenByte(), whole.firstBrokenByte()) << text.toHex().constData() << " cut at " << first << ", " << second;
        // Broken UTF-8 too: a line end after a broken sequence is never lost.
        ASSERT_EQ(result, converted) << text.toHex().constData() << " cut at " << first << ", " << second;
        ASSERT_EQ(result.count('\n'), text.count('\n')) << text.toHex().constData() << " cut at " << first << ", " << second;
      }
    }
  }
  EXPECT_EQ(utf8ToCp936(texts[0]), cp936("t\r\n 猫cat\nn. ?ü\n"));
  EXPECT_EQ(utf8ToCp936("n. \xef\xbb\xbf" + QStringLiteral("猫\n").toUtf8()), cp936("n. ?猫\n"));
  // A mark is dropped only at the start of a text; a line from further on keeps it as "?".
  EXPECT_EQ(utf8ToCp936("\xef\xbb\xbf"
                        "9pig"),
            "9pig");
  EXPECT_EQ(utf8ToCp936("\xef\xbb\xbf"
                        "9pig",
                        TextPlace::Within),
            "?9pig");
}

// A file is read in pieces of 64 KiB. Every place of a character around the seam, followed by a
// line end, gives the lines of the whole text.
TEST(TextEncoding, ACharacterAcrossThe64KibSeamComesOutWholeAndKeepsTheLineEnd) {
  const testing::TempFolder folder;
  for (const QString& character : {QStringLiteral("猫"), QStringLiteral("é猫"), QStringLiteral("😀")}) {
    const QByteArray utf8 = character.toUtf8();
    for (qsizetype before = 65536 - utf8.size() - 2; before <= 65536 + 1; ++before) {
      const QByteArray file = "\xef\xbb\xbf" + QByteArray(before - 3, 'a') + utf8 + "\nn. x\n";
      TextFile text = openTextFile(folder.write("seam.txt", file), 1 << 20);
      ASSERT_TRUE(text.lines.has_value());
      const QList<QByteArray> lines = linesOf(*text.lines);
      ASSERT_EQ(lines, linesOf(readTextContent(file).cp936)) << "character at " << before;
      ASSERT_EQ(lines.size(), (before - 3 + 1) / 99 + 2) << "character at " << before;
      ASSERT_EQ(lines.back(), "n. x") << "character at " << before;
    }
  }
}

// A broken sequence that ended at the last bytes of the first 64 KiB read, before a line end
// that began the next read, once lost the line end, and every later word became a meaning. Such
// a file is refused and says where, wherever around the seam the sequence stands.
TEST(TextEncoding, ABrokenSequenceAtTheSeamIsRefusedNotReadWithALostLineEnd) {
  const testing::TempFolder folder;
  for (qsizetype at = 65531; at <= 65536; ++at) {
    const QByteArray file = "\xef\xbb\xbf" + QByteArray(at - 3, 'a') + "\xe5\x90" + "\n after1\nn. x\n";
    const TextFile text = openTextFile(folder.write("seam.txt", file), 1 << 20);
    EXPECT_EQ(text.problem, TextFile::Problem::BrokenUtf8) << "sequence at " << at;
    EXPECT_EQ(text.facts.brokenUtf8At, at + 2) << "sequence at " << at;
  }
}

// The book of missed words reads its text in memory, the import reads the file in pieces: both
// come to one verdict, also when the old 64 KiB limit of the weighing fell inside a character.
TEST(TextEncoding, AFileAndTheSameTextInMemoryAreJudgedAlike) {
  const testing::TempFolder folder;
  for (qsizetype shift = 0; shift < 4; ++shift) {
    const QByteArray file = QStringLiteral("é").toUtf8() + QByteArray(65533 + shift, 'a') + QStringLiteral("猫\n 水\nn. 去\n").toUtf8();
    TextFile text = openTextFile(folder.write("book.txt", file), 1 << 20);
    ASSERT_TRUE(text.lines.has_value());
    EXPECT_EQ(text.facts.encoding, TextEncoding::Utf8) << shift;
    EXPECT_EQ(readTextContent(file).facts.encoding, TextEncoding::Utf8) << shift;
    EXPECT_EQ(linesOf(*text.lines), linesOf(textFileAsCp936(file))) << shift;
  }
}

}  // namespace
}  // namespace cizhen
