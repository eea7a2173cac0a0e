// Entries read from another program's list, written as the game's own list text: what the
// board can show, and nothing the game's reader would take apart.

#include <gtest/gtest.h>

#include "platform/Cp936.h"
#include "support/QtPrinters.h"
#include "vocabulary/GameListText.h"
#include "vocabulary/WordImport.h"

namespace cizhen {
namespace {

// Follows entries from another program into the game's list text: a title line, then a marked word
// line and a meaning line for each entry, in code page 936 with CR LF endings. gameListText does
// the whole conversion, while toGb2312 and cutBetweenCharacters are also tested alone. One test
// hands the text on to importWords, so that the cutting is judged by what the game's reader makes
// of it. Entries get a fixed title here unless a test passes its own.
WordEntries list(QList<WordEntry> entries, const QString& title = QStringLiteral("标题")) { return {title, std::move(entries)}; }

TEST(GameListText, WritesATitleLineThenAWordLineAndAMeaningLineForEachEntry) {
  // The third value makes "go" a hard word, which turns its marker from a space into 9. The file
  // name goes unused because the list has a title.
  const GameListText text =
      gameListText(list({{QStringLiteral("cat"), QStringLiteral("n. 猫")}, {QStringLiteral("go"), QStringLiteral("v. 去"), true}}),
                   QStringLiteral("file"));
  EXPECT_EQ(text.text, cp936("标题\r\n cat\r\nn. 猫\r\n9go\r\nv. 去\r\n"));
  EXPECT_EQ(text.entries, 2);
  EXPECT_EQ(text.replacedIn, 0);
}

TEST(GameListText, AListWithoutATitleIsNamedByItsFile) {
  // A title of nothing but white space counts as none.
  EXPECT_TRUE(gameListText(list({}, QStringLiteral(" \n ")), QStringLiteral("deck")).text.startsWith("deck\r\n"));
}

TEST(GameListText, EntriesWithoutAWordOrAMeaningAreLeftOut) {
  // The line break inside the last meaning must become a space, or that meaning would take up two
  // lines and shift all the lines after it.
  const GameListText text = gameListText(list({{QStringLiteral("cat"), QString()},
                                               {QStringLiteral(" \t "), QStringLiteral("n. 空")},
                                               {QStringLiteral("dog"), QStringLiteral("n.\r\n狗")}}),
                                         {});
  EXPECT_EQ(text.text, cp936("标题\r\n dog\r\nn. 狗\r\n"));
  EXPECT_EQ(text.entries, 1);
}

// The expected text is kept readable as UTF-8 and converted with cp936 just before the comparison.
struct Gb2312Case {
  const char* name;
  const char* text;
  const char* gb2312;  // as UTF-8
  bool replaced;
};
void PrintTo(const Gb2312Case& c, std::ostream* out) { *out << c.name; }

class Gb2312Test : public ::testing::TestWithParam<Gb2312Case> {};

TEST_P(Gb2312Test, KeepsWhatGb2312HoldsAndMarksTheRest) {
  bool replaced = false;
  EXPECT_EQ(toGb2312(QString::fromUtf8(GetParam().text), replaced), cp936(GetParam().gb2312));
  EXPECT_EQ(replaced, GetParam().replaced);
}

// The question mark in the first case is the text's own and must not be reported as a replacement.
// The emoji is two UTF-16 units but gives a single question mark.
INSTANTIATE_TEST_SUITE_P(GameListText, Gb2312Test,
                         ::testing::Values(Gb2312Case{"ascii", "abc 1?", "abc 1?", false},
                                           Gb2312Case{"simplified_chinese_and_punctuation", "猫；“狗”……", "猫；“狗”……", false},
                                           Gb2312Case{"pinyin_letters", "café", "café", false},
                                           Gb2312Case{"traditional_only_in_gbk", "們", "?", true},
                                           Gb2312Case{"euro_sign_a_pair_in_the_symbol_rows", "5€", "5€", false},
                                           Gb2312Case{"outside_cp936", "a😀b", "a?b", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameListText, CountsTheEntriesInWhichACharacterBecameAQuestionMark) {
  // An entry counts once, whether the lost character is in its meaning, as in the first, or in its
  // word, as in the third. The euro sign is kept and adds nothing.
  const GameListText text = gameListText(list({{QStringLiteral("cafe"), QStringLiteral("n. 咖啡館")},
                                               {QStringLiteral("ok"), QStringLiteral("adj. 好")},
                                               {QStringLiteral("naïve😀"), QStringLiteral("adj. 天真的€")}}),
                                         {});
  EXPECT_EQ(text.replacedIn, 2);
  EXPECT_FALSE(replacementNotice(2).isEmpty());
  EXPECT_TRUE(replacementNotice(2).contains(QStringLiteral("2")));
}

// A line of more than 99 bytes would go on as the next line and part every later word from its
// meaning: the word (after its marker byte) and the meaning are cut, between characters.
TEST(GameListText, LongWordsAndMeaningsAreCutToWhatTheGameReadsOfALine) {
  const QString longWord(120, u'w');
  // The single letter makes the cut come out even: 1 byte and 49 characters of 2 bytes are exactly
  // 99. The word has one byte less, 98, because its marker takes the first.
  const QString longMeaning = QStringLiteral("a") + QString(60, QChar(0x732b));  // a猫猫猫...
  const GameListText text = gameListText(list({{longWord, longMeaning}, {QStringLiteral("dog"), QStringLiteral("n. 狗")}}), {});
  WordTable table;
  // Reading the text back shows that the pair after the long one still lines up.
  const ImportResult result = importWords(text.text, {}, table);
  EXPECT_EQ(result.slotsWritten, 2);
  EXPECT_EQ(table.word[0], QByteArray(98, 'w'));
  EXPECT_EQ(table.meaning[0], "a" + toCp936(QString(49, QChar(0x732b))));
  EXPECT_EQ(table.word[1], "dog");
  EXPECT_EQ(table.meaning[1], cp936("n. 狗"));
}

TEST(GameListText, CutsBeforeADoubleByteCharacterNotInsideIt) {
  // The character fills the third and fourth bytes, so a limit of 3 leaves only the two letters,
  // and 4 keeps it whole.
  EXPECT_EQ(cutBetweenCharacters(cp936("ab猫"), 3), "ab");
  EXPECT_EQ(cutBetweenCharacters(cp936("ab猫"), 4), cp936("ab猫"));
  EXPECT_EQ(cutBetweenCharacters("abc", 0), "");
}

}  // namespace
}  // namespace cizhen
