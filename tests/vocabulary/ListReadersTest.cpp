// The readers of other programs' word lists: KVTML, JSON dictionaries, CSV and TSV, and how a
// file's format is told.

#include <gtest/gtest.h>

#include <QStringEncoder>
#include <vector>

#include "platform/Cp936.h"
#include "support/QtPrinters.h"
#include "vocabulary/DelimitedTextReader.h"
#include "vocabulary/JsonDictionaryReader.h"
#include "vocabulary/KvtmlReader.h"
#include "vocabulary/WordListFormat.h"

namespace cizhen {
namespace {

// An entry as "word = meaning", with "!" before a hard word.
QStringList shown(const EntriesReading& reading) {
  // The "!" has to be visible in the text because hardness is a separate flag on the entry:
  // comparing words and meanings alone would let a lost or spurious hard mark pass.
  QStringList entries;
  for (const WordEntry& entry : reading.list.entries)
    entries.append((entry.hard ? QStringLiteral("!") : QString()) + entry.word + QStringLiteral(" = ") + entry.meaning);
  return entries;
}

// Gives the expected literals the same type that shown() returns, so that one EXPECT_EQ checks the
// number, the order and the text of the entries together.
QStringList strings(const std::vector<const char*>& texts) {
  QStringList list;
  for (const char* text : texts) list.append(QString::fromUtf8(text));
  return list;
}

// A row owns nothing, it only points. A file put together at run time must therefore outlive the
// row, which is why the built KVTML files are constants at namespace scope; constData() of a
// temporary would dangle before the test body runs.
struct ReaderCase {
  const char* name;
  // Measured up to its first NUL byte when it is handed to a reader, so a file with NUL bytes in
  // it cannot be written in this table.
  const char* file;
  // Because an empty list stands for refusal, a file that is accepted but holds no entries cannot
  // be expressed here.
  std::vector<const char*> entries;  // empty: refused
  // Left out, it demands that an accepted file has no title. For a refused file the title is not
  // looked at.
  const char* title = "";
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReaderCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

void expectRead(const EntriesReading& reading, const ReaderCase& c) {
  if (c.entries.size() == 0) {
    EXPECT_FALSE(reading.read());
    // A refusal must not leave a partial list behind: "cut_off" holds a complete cat entry before
    // the break, and that entry must not come through.
    EXPECT_TRUE(reading.list.entries.isEmpty());
    return;
  }
  // A failed ASSERT leaves this helper, not the test that called it. That is enough here because
  // both callers do nothing after the call.
  ASSERT_TRUE(reading.read()) << reading.refusal.toStdString();
  EXPECT_EQ(shown(reading), strings(c.entries));
  EXPECT_EQ(reading.list.title, QString::fromUtf8(c.title));
}

// Puts the parts into a version 2 frame whose title is "T", the title its cases expect. The
// DOCTYPE refers to a DTD but declares no entities, so these cases also show that a DOCTYPE alone
// is no ground for refusal, unlike the one in "declares_entities". The arguments go in as raw XML,
// without escaping.
QByteArray kvtml2(const char* identifiers, const char* entries) {
  return QByteArray(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
             "<kvtml version=\"2.0\"><information><title>T</title></information><identifiers>") +
         identifiers + "</identifiers><entries>" + entries + "</entries></kvtml>";
}
// An empty locale still writes an empty locale element, which leaves the name as the one clue to
// the language.
QByteArray identifier(const char* id, const char* name, const char* locale) {
  return QByteArray("<identifier id=\"") + id + "\"><name>" + name + "</name><locale>" + locale + "</locale></identifier>";
}

class KvtmlTest : public ::testing::TestWithParam<ReaderCase> {};

// "Next" follows the order of the identifiers and wraps around. With de, en, zh the word comes
// from 1 and the meaning from 2; with zh, en the word comes from 1 and the meaning from 0.
TEST_P(KvtmlTest, ReadsTheWordFromEnglishAndTheMeaningFromTheNextLanguage) { expectRead(readKvtml(GetParam().file), GetParam()); }

// German comes first so that a reader taking the first two languages would give Katze and cat
// instead of cat and 猫.
const QByteArray kThreeLanguages =
    kvtml2((identifier("0", "Deutsch", "de") + identifier("1", "English", "en_GB") + identifier("2", "Chinese", "zh")).constData(),
           "<entry id=\"0\"><translation id=\"0\"><text>Katze</text></translation><translation id=\"1\"><text>cat</text></translation>"
           "<translation id=\"2\"><text>猫</text></translation></entry>");
const QByteArray kEnglishNamedNotLocated = kvtml2((identifier("0", "中文", "") + identifier("1", "English", "")).constData(),
                                                  "<entry id=\"0\"><translation id=\"0\"><text>狗</text></translation>"
                                                  "<translation id=\"1\"><text>dog</text></translation></entry>");
const QByteArray kNoEnglish = kvtml2((identifier("0", "Français", "fr") + identifier("1", "中文", "zh")).constData(),
                                     "<entry id=\"0\"><translation id=\"0\"><text>chat</text></translation>"
                                     "<translation id=\"1\"><text>猫</text></translation></entry>");
// The translations stand in the opposite order to the identifiers, so they must be matched by id
// and not by position. The comment inside a translation must not run into the meaning, and the
// second entry, which has no Chinese, is kept with an empty meaning.
const QByteArray kEnglishLast = kvtml2((identifier("0", "中文", "zh") + identifier("1", "English", "en")).constData(),
                                       "<entry id=\"0\"><translation id=\"1\"><text>cat</text></translation>"
                                       "<translation id=\"0\"><text>猫</text><comment>不是这个</comment></translation></entry>"
                                       "<entry id=\"1\"><translation id=\"1\"><text>fish</text></translation></entry>");
// Forty elements inside kvtml and entries make 42 levels. Each one is closed again, so the XML is
// well formed and broken markup cannot be the cause of the refusal.
const QByteArray kDeep = [] {
  QByteArray deep = "<kvtml version=\"2.0\"><entries>";
  for (int i = 0; i < 40; ++i) deep += "<a>";
  for (int i = 0; i < 40; ++i) deep += "</a>";
  return deep + "</entries></kvtml>";
}();

// In version 1 the languages named on the first entry hold for the later ones: sheep is the word
// although its entry names none. Without languages, o is the word and the first t the meaning, so
// 奔跑 is dropped. In "declares_entities", &b; would grow to 5 times 10 letters; the file is refused
// instead of expanded. The names become test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ListReaders, KvtmlTest,
    ::testing::Values(ReaderCase{"version_2_english_in_the_middle", kThreeLanguages.constData(), {"cat = 猫"}, "T"},
                      ReaderCase{"version_2_english_by_name", kEnglishNamedNotLocated.constData(), {"dog = 狗"}, "T"},
                      ReaderCase{"version_2_without_english_takes_the_first", kNoEnglish.constData(), {"chat = 猫"}, "T"},
                      ReaderCase{"version_2_english_last_wraps_to_the_first", kEnglishLast.constData(), {"cat = 猫", "fish = "}, "T"},
                      ReaderCase{"version_1_languages_from_the_first_entry",
                                 "<kvtml title=\"Old\"><e><o l=\"zh\">马</o><t l=\"en\">horse</t></e><e><o>羊</o><t>sheep</t></e></kvtml>",
                                 {"horse = 马", "sheep = 羊"},
                                 "Old"},
                      ReaderCase{"version_1_without_languages", "<kvtml><e><o>run</o><t>跑</t><t>奔跑</t></e></kvtml>", {"run = 跑"}},
                      ReaderCase{"entities_and_character_references",
                                 "<kvtml><e><o>fish &amp; chips</o><t>&#28856;&#40060;</t></e></kvtml>",
                                 {"fish & chips = 炸鱼"}},
                      ReaderCase{"not_kvtml", "<?xml version=\"1.0\"?><html><e><o>a</o><t>b</t></e></html>", {}},
                      ReaderCase{"cut_off", "<kvtml><e><o>cat</o><t>猫</t></e><e><o>dog", {}}, ReaderCase{"not_xml", "cat\n猫\n", {}},
                      ReaderCase{"nested_too_deep", kDeep.constData(), {}},
                      ReaderCase{"declares_entities",
                                 "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                                 "<kvtml><e><o>&b;</o><t>x</t></e></kvtml>",
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is inclusive, and a file above it is refused whole, not cut down to the first entries.
TEST(ListReaders, KvtmlWithMoreEntriesThanTheLimitIsRefused) {
  const QByteArray file = "<kvtml><e><o>a</o><t>1</t></e><e><o>b</o><t>2</t></e><e><o>c</o><t>3</t></e></kvtml>";
  EXPECT_TRUE(readKvtml(file, {.entries = 3}).read());
  EXPECT_FALSE(readKvtml(file, {.entries = 2}).read());
}

class JsonDictionaryTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(JsonDictionaryTest, ReadsNameAndTrans) { expectRead(readJsonDictionary(GetParam().file), GetParam()); }

// Meanings are trimmed, empty ones dropped and the rest joined with "；", so three strings become
// "v. 取消；撤销". A plain string serves as trans too, and the number 1 in a list is passed over. In
// "broken" the cat object is complete, but the missing outer bracket refuses the file. The bracket
// case has an escaped quote halfway: whatever counts the depth must not take it for the end of the
// string, or the braces behind it would count.
INSTANTIATE_TEST_SUITE_P(
    ListReaders, JsonDictionaryTest,
    ::testing::Values(
        ReaderCase{"meanings_joined",
                   R"([{"name": "cancel", "trans": ["v. 取消", " 撤销 ", ""], "usphone": "x"}, {"name": "tab", "trans": "n. 制表符"}])",
                   {"cancel = v. 取消；撤销", "tab = n. 制表符"}},
        ReaderCase{"entries_without_a_name_are_skipped",
                   R"([{"trans": ["x"]}, 7, {"name": ["a"]}, {"name": "ok", "trans": [1, "好"]}])",
                   {"ok = 好"}},
        ReaderCase{"an_entry_without_trans_has_no_meaning", R"([{"name": "alone"}])", {"alone = "}},
        ReaderCase{"an_object_is_no_dictionary", R"({"name": "cat", "trans": ["猫"]})", {}},
        ReaderCase{"broken", R"([{"name": "cat", "trans": ["猫"]})", {}},
        ReaderCase{"nested_too_deep", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", {}},
        ReaderCase{"brackets_inside_strings_do_not_count",
                   R"([{"name": "brackets", "trans": ["[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{"]}])",
                   {"brackets = [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListReaders, JsonWithMoreEntriesThanTheLimitIsRefused) {
  const QByteArray file = R"([{"name": "a", "trans": ["1"]}, {"name": "b", "trans": ["2"]}])";
  EXPECT_TRUE(readJsonDictionary(file, {.entries = 2}).read());
  EXPECT_FALSE(readJsonDictionary(file, {.entries = 1}).read());
}

// There is no way to expect a refusal in this table: each row must be read.
struct DelimitedCase {
  const char* name;
  // Owns its bytes, since cp936() and utf16le() return temporaries, and UTF-16 text holds NUL
  // bytes at which a plain C string would end.
  QByteArray file;
  // What the caller proposes, not necessarily what is used: "semicolons_in_a_csv" passes a comma
  // and is still split at the semicolon.
  char separator;
  std::vector<const char*> entries;
  const char* title = "";
};
void PrintTo(const DelimitedCase& c, std::ostream* out) { *out << c.name; }

class DelimitedTextTest : public ::testing::TestWithParam<DelimitedCase> {};

TEST_P(DelimitedTextTest, ReadsTheWordAndMeaningColumns) {
  const DelimitedCase& c = GetParam();
  const EntriesReading reading = readDelimitedText(c.file, QChar::fromLatin1(c.separator));
  ASSERT_TRUE(reading.read());
  EXPECT_EQ(shown(reading), strings(c.entries));
  EXPECT_EQ(reading.list.title, QString::fromUtf8(c.title));
}

// QStringEncoder writes no byte-order mark unless asked to, so the mark is put in front by hand.
QByteArray utf16le(const char* utf8) { return "\xff\xfe" + QStringEncoder(QStringEncoder::Utf16LE).encode(QString::fromUtf8(utf8)); }

// A first row counts as a header only if it names both columns; "english,英语" names one and stays
// an entry. In the Anki cases the #separator line outranks the separator passed in, the tag
// "marked" in the tags column gives the hard mark, and the deck line gives the title. Columns
// declared as note type and deck are left out, so the word is found in column 3. Markup is removed
// only where #html:true is given.
INSTANTIATE_TEST_SUITE_P(
    ListReaders, DelimitedTextTest,
    ::testing::Values(DelimitedCase{"two_columns", "cat,n. 猫\ndog,n. 狗\n", ',', {"cat = n. 猫", "dog = n. 狗"}},
                      DelimitedCase{"quotes_separators_and_line_breaks_inside_fields",
                                    "\"a, b\",\"say \"\"hi\"\"\"\r\n\"c\",\"one\r\ntwo\"\r\n",
                                    ',',
                                    {"a, b = say \"hi\"", "c = one\r\ntwo"}},
                      DelimitedCase{"byte_order_mark_and_header_row", "\xef\xbb\xbf单词,释义\r\ncat,n. 猫\r\n", ',', {"cat = n. 猫"}},
                      DelimitedCase{"header_row_picks_the_columns", "id,meaning,word\n1,n. 猫,cat\n", ',', {"cat = n. 猫"}},
                      DelimitedCase{
                          "a_first_row_naming_only_one_column_is_a_word", "english,英语\ncat,猫\n", ',', {"english = 英语", "cat = 猫"}},
                      DelimitedCase{"rows_without_a_meaning_column_are_skipped", "alone\ncat,猫\n\n", ',', {"cat = 猫"}},
                      DelimitedCase{"semicolons_in_a_csv", "cat;n. 猫\n", ',', {"cat = n. 猫"}},
                      DelimitedCase{"tabs_in_a_csv", "cat\tn. 猫, 猫科\n", ',', {"cat = n. 猫, 猫科"}},
                      DelimitedCase{"commas_in_a_tsv_stay", "cat\tn. 猫, 猫科\n", '\t', {"cat = n. 猫, 猫科"}},
                      DelimitedCase{"gb2312_text", cp936("猫,cat\n狗,dog\n"), ',', {"猫 = cat", "狗 = dog"}},
                      DelimitedCase{"utf16_from_a_spreadsheet", utf16le("word\tmeaning\r\ncat\t猫\r\n"), '\t', {"cat = 猫"}},
                      DelimitedCase{"anki_header_lines",
                                    "#separator:Semicolon\n#html:true\n#deck:Animals\n#tags column:3\n#columns:Front;Back;Tags\n"
                                    "<b>cat</b>;猫<br>[sound:cat.mp3];marked\ndog;\"狗&nbsp;\";\n",
                                    '\t',
                                    {"!cat = 猫 ", "dog = 狗 "},
                                    "Animals"},
                      DelimitedCase{"anki_note_type_and_deck_columns",
                                    "#separator:tab\n#notetype column:1\n#deck column:2\nBasic\tDeck\tcat\t猫\n",
                                    ',',
                                    {"cat = 猫"}},
                      DelimitedCase{"without_html_tags_stay", "#separator:comma\n<b>cat</b>,猫\n", '\t', {"<b>cat</b> = 猫"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two rows fit a limit of two; with a limit of one the file is refused, not shortened.
TEST(ListReaders, DelimitedTextWithMoreEntriesThanTheLimitIsRefused) {
  EXPECT_TRUE(readDelimitedText("a,1\nb,2\n", u',', {.entries = 2}).read());
  EXPECT_FALSE(readDelimitedText("a,1\nb,2\n", u',', {.entries = 1}).read());
}

// A spreadsheet's UTF-8 without a byte-order mark, long enough that the evidence for UTF-8 is
// weighed to a stop inside a character.
TEST(ListReaders, ALongUtf8TextWithoutAByteOrderMarkIsUtf8) {
  // 17 ASCII bytes come before characters of three bytes each, so characters begin at offsets 17 +
  // 3k. A cut at 65,536, for example, falls two bytes into one: 65,519 = 3 × 21,839 + 2.
  const QString text = QStringLiteral("word,meaning\ncat,") + QStringLiteral("猫").repeated(30000) + u'\n';
  // The whole text is compared, so a single misread character fails the test wherever it stands.
  EXPECT_EQ(decodeTextFile(text.toUtf8()), text);
}

TEST(ListReaders, AQuoteThatNeverClosesHoldsTheRestOfTheFile) {
  // The open field swallows separators and line ends, the last one included. The file is still
  // read, as one entry, and dog never becomes a word of its own.
  EXPECT_EQ(shown(readDelimitedText("cat,\"猫\ndog,狗\n", u',')), strings({"cat = 猫\ndog,狗\n"}));
}

struct FormatCase {
  const char* name;
  // The beginning of a file, not always a complete one: the JSON case stops inside its first
  // object, so the format must be told without parsing to the end.
  QByteArray head;
  const char* fileName;
  WordListFormat format;
};
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

// Content wins over the name: a zip signature makes "deck.txt" an Anki package. The name decides
// where the content does not, as with an empty head or "{}", and its ending is compared without
// regard to case.
TEST_P(FormatTest, IsToldByContentThenByName) {
  EXPECT_EQ(detectWordListFormat(GetParam().head, QString::fromUtf8(GetParam().fileName)), GetParam().format);
}

// The near misses matter most here. A title starting with "[" must not pass for JSON, and a tab in
// one line of a game list does not make it a TSV, while tabs in each line do. An Anki text export
// is Csv even with tabs, which works because the reader follows its #separator line. The UTF-16
// literal is split in two because "c" directly after \xfe would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    ListReaders, FormatTest,
    ::testing::Values(FormatCase{"game_list", cp936("小学词汇\n apple\nn. 苹果\n"), "primary.txt", WordListFormat::GameList},
                      FormatCase{"game_list_with_a_bracketed_title", cp936("[高中] 词汇\n apple\nn. 苹果\n"), "list.txt",
                                 WordListFormat::GameList},
                      FormatCase{"game_list_with_a_tab_in_one_line", "title\n a\tb\nn. x\n", "list.txt", WordListFormat::GameList},
                      FormatCase{"zip_whatever_its_name", "PK\x03\x04rest", "deck.txt", WordListFormat::AnkiPackage},
                      FormatCase{"kvtml_2", "\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml>\n<kvtml version=\"2.0\">", "a.xml",
                                 WordListFormat::Kvtml},
                      FormatCase{"kvtml_without_prolog", "<kvtml>", "a.txt", WordListFormat::Kvtml},
                      FormatCase{"other_xml_by_name", "<?xml version=\"1.0\"?><other/>", "a.kvtml", WordListFormat::Kvtml},
                      FormatCase{"json_array_of_objects", "  [\n  {\"name\": \"a\"", "dict", WordListFormat::JsonDictionary},
                      FormatCase{"json_by_name", "{}", "dict.JSON", WordListFormat::JsonDictionary},
                      FormatCase{"anki_text_export", "#separator:tab\n#html:true\n", "notes.txt", WordListFormat::Csv},
                      FormatCase{"csv_by_name", "cat,猫\n", "words.csv", WordListFormat::Csv},
                      FormatCase{"tsv_by_name", "cat\t猫\n", "words.tsv", WordListFormat::Tsv},
                      FormatCase{"tabs_in_every_line", "cat\t猫\ndog\t狗\n", "words.txt", WordListFormat::Tsv},
                      FormatCase{"utf16",
                                 "\xff\xfe"
                                 "c\0a\0",
                                 "words.txt", WordListFormat::Tsv},
                      FormatCase{"package_by_name", "", "deck.apkg", WordListFormat::AnkiPackage},
                      FormatCase{"collection_package_by_name", "", "all.colpkg", WordListFormat::AnkiPackage}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cizhen
