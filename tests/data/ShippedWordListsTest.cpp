// The graded word lists that ship with the game, primary.txt up to cet6.txt: what a learner and
// the four-choice quiz need from them. A game takes 50 consecutive words of a list (or, with
// 难词 on, 50 consecutive hard words), so the rules below that concern a table are checked on
// every such window.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include "platform/DataFiles.h"

namespace cizhen {
namespace {

constexpr int kTable = 50;

struct Entry {
  bool hard = false;
  QString word;
  QString meaning;
};

struct GradedList {
  QString file;
  QString title;
  QList<Entry> entries;
};

struct Level {
  const char* file;
  const char* title;
  int minWords, maxWords;            // this list alone
  int minCumulative, maxCumulative;  // this list and those below it
};

// The curricula's sizes: 小学 about 700 words, 初中 about 1,700 in all, 高中 3,000 to 3,500,
// 四级 about 4,500; the 六级 list holds the harder words beyond.
const Level kLevels[] = {
    {"primary.txt", "小学英语词汇", 650, 750, 650, 750},           {"junior.txt", "初中英语词汇", 900, 1000, 1600, 1800},
    {"senior.txt", "高中英语词汇", 1200, 1800, 3000, 3500},        {"cet4.txt", "大学英语四级词汇", 1000, 1500, 4300, 4700},
    {"cet6.txt", "大学英语六级及考研词汇", 500, 1200, 4800, 6000},
};

GradedList readList(const Level& level) {
  GradedList list{QString::fromLatin1(level.file), {}, {}};
  QFile file(QDir(dataDirectory()).filePath(QStringLiteral("words/") + list.file));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << level.file;
  QStringDecoder decoder("GB2312");
  const QString text = decoder.decode(file.readAll());
  EXPECT_FALSE(decoder.hasError()) << level.file;
  EXPECT_TRUE(text.endsWith(QLatin1Char('\n'))) << level.file;
  EXPECT_FALSE(text.contains(QLatin1Char('\r'))) << level.file;
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty()) return list;
  list.title = lines.takeFirst();
  EXPECT_EQ(lines.size() % 2, 0) << level.file << ": a word without a meaning line";
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
    list.entries.append({lines[i].startsWith(QLatin1Char('9')), lines[i].mid(1), lines[i + 1]});
  return list;
}

const QList<GradedList>& gradedLists() {
  static const QList<GradedList> lists = [] {
    QList<GradedList> all;
    for (const Level& level : kLevels) all.append(readList(level));
    return all;
  }();
  return lists;
}

// Every word of every graded list, and the list it stands in.
QHash<QString, QString> listOfEachWord() {
  QHash<QString, QString> where;
  for (const GradedList& list : gradedLists())
    for (const Entry& entry : list.entries) where.insert(entry.word, list.file);
  return where;
}

QStringList wordsOfTestFile(const char* name) {
  QFile file(QStringLiteral(CIZHEN_TEST_FIXTURES "/../data/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  QStringList words;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
    if (!line.startsWith(QLatin1Char('#'))) words += line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return words;
}

// The part of speech a meaning starts with, as the quiz shows it.
QString leadingPartOfSpeech(const QString& meaning) { return meaning.section(QLatin1Char('.'), 0, 0); }

TEST(ShippedWordLists, EachHasItsTitleAndWellFormedEntries) {
  const QRegularExpression word(QStringLiteral("^[A-Za-z][a-z]*(-[a-z]+)*$"));
  const QRegularExpression meaning(QStringLiteral("^(n|v|vt|vi|adj|adv|pron|num|conj|interj|prep|art)\\. \\S(.*\\S)?$"));
  for (qsizetype i = 0; i < gradedLists().size(); ++i) {
    const GradedList& list = gradedLists()[i];
    SCOPED_TRACE(list.file.toStdString());
    EXPECT_EQ(list.title, QString::fromUtf8(kLevels[i].title));
    for (const Entry& entry : list.entries) {
      EXPECT_TRUE(word.match(entry.word).hasMatch()) << entry.word.toStdString();
      EXPECT_TRUE(meaning.match(entry.meaning).hasMatch()) << entry.word.toStdString() << ": " << entry.meaning.toStdString();
      EXPECT_FALSE(entry.meaning.contains(QLatin1Char(';'))) << entry.word.toStdString() << ": senses part with \"；\"";
    }
  }
}

TEST(ShippedWordLists, SizesFollowTheCurricula) {
  qsizetype cumulative = 0;
  for (qsizetype i = 0; i < gradedLists().size(); ++i) {
    const Level& level = kLevels[i];
    const qsizetype words = gradedLists()[i].entries.size();
    cumulative += words;
    EXPECT_GE(words, level.minWords) << level.file;
    EXPECT_LE(words, level.maxWords) << level.file;
    EXPECT_GE(cumulative, level.minCumulative) << level.file;
    EXPECT_LE(cumulative, level.maxCumulative) << level.file;
  }
}

// Two words that differ only in capitals, and both belong: the month and the modal verb, the
// title and the verb.
const QSet<QString> kCaseTwins = {QStringLiteral("may"), QStringLiteral("miss")};

TEST(ShippedWordLists, NoWordStandsTwice) {
  QHash<QString, QString> seen, seenLowered;
  for (const GradedList& list : gradedLists())
    for (const Entry& entry : list.entries) {
      EXPECT_FALSE(seen.contains(entry.word)) << entry.word.toStdString() << " in " << seen.value(entry.word).toStdString() << " and "
                                              << list.file.toStdString();
      seen.insert(entry.word, list.file);
      const QString lowered = entry.word.toLower();
      if (seenLowered.contains(lowered) && seenLowered.value(lowered) != entry.word) {
        EXPECT_TRUE(kCaseTwins.contains(lowered)) << entry.word.toStdString() << " and " << seenLowered.value(lowered).toStdString();
      }
      seenLowered.insert(lowered, entry.word);
    }
}

// Words spelled one way in America and another in Britain. The lists write the American form and
// note the British one in its meaning, "（英 colour）"; the British form is no word of its own.
struct SpellingPair {
  const char* american;
  const char* british;
};
const SpellingPair kSpellingPairs[] = {
    {"color", "colour"},
    {"colorful", "colourful"},
    {"favorite", "favourite"},
    {"neighbor", "neighbour"},
    {"neighborhood", "neighbourhood"},
    {"behavior", "behaviour"},
    {"honor", "honour"},
    {"humor", "humour"},
    {"labor", "labour"},
    {"harbor", "harbour"},
    {"flavor", "flavour"},
    {"rumor", "rumour"},
    {"vapor", "vapour"},
    {"endeavor", "endeavour"},
    {"center", "centre"},
    {"theater", "theatre"},
    {"meter", "metre"},
    {"kilometer", "kilometre"},
    {"liter", "litre"},
    {"fiber", "fibre"},
    {"gray", "grey"},
    {"mom", "mum"},
    {"math", "maths"},
    {"program", "programme"},
    {"jewelry", "jewellery"},
    {"defense", "defence"},
    {"license", "licence"},
    {"analyze", "analyse"},
    {"paralyze", "paralyse"},
    {"catalog", "catalogue"},
    {"judgment", "judgement"},
    {"fulfill", "fulfil"},
    {"toward", "towards"},
    {"afterward", "afterwards"},
    {"aluminum", "aluminium"},
    {"skeptical", "sceptical"},
    {"maneuver", "manoeuvre"},
    {"tire", "tyre"},
    {"inquire", "enquire"},
    {"organize", "organise"},
    {"organization", "organisation"},
    {"realize", "realise"},
    {"recognize", "recognise"},
    {"apologize", "apologise"},
    {"criticize", "criticise"},
    {"civilization", "civilisation"},
    {"emphasize", "emphasise"},
    {"specialize", "specialise"},
    {"sympathize", "sympathise"},
    {"characterize", "characterise"},
    {"utilize", "utilise"},
    {"minimize", "minimise"},
    {"maximize", "maximise"},
    {"authorize", "authorise"},
    {"practice", "practise"},
    {"percent", "per cent"},
};

// The other spelling a word may have on the other side of the Atlantic, by the usual patterns.
QStringList otherSpellings(const QString& word) {
  struct Pattern {
    const char* american;
    const char* british;
  };
  static const Pattern patterns[] = {{"or", "our"},  {"orful", "ourful"}, {"orite", "ourite"}, {"orhood", "ourhood"},
                                     {"er", "re"},   {"ize", "ise"},      {"yze", "yse"},      {"ization", "isation"},
                                     {"og", "ogue"}, {"ense", "ence"},    {"ward", "wards"},   {"ment", "ement"},
                                     {"ill", "il"},  {"elry", "ellery"},  {"um", "ium"}};
  QStringList others;
  for (const Pattern& pattern : patterns) {
    const QString american = QLatin1String(pattern.american), british = QLatin1String(pattern.british);
    // A stem of three letters at least: "four" and "for", "our" and "or" are no such pair.
    if (word.endsWith(american) && word.size() - american.size() >= 3) others += word.chopped(american.size()) + british;
    if (word.endsWith(british) && word.size() - british.size() >= 3) others += word.chopped(british.size()) + american;
  }
  return others;
}

TEST(ShippedWordLists, EachWordHasOneSpelling) {
  const QHash<QString, QString> where = listOfEachWord();
  for (const SpellingPair& pair : kSpellingPairs) {
    EXPECT_FALSE(where.contains(pair.british)) << pair.british;
    const QString british = QString::fromLatin1(pair.british);
    for (const GradedList& list : gradedLists())
      for (const Entry& entry : list.entries)
        if (entry.word == QLatin1String(pair.american)) {
          EXPECT_TRUE(entry.meaning.contains(QStringLiteral("（英 ") + british + QStringLiteral("）")))
              << pair.american << " does not note " << pair.british;
        }
  }
  const QRegularExpression note(QStringLiteral("（英 ([a-z ]+)）"));
  for (auto it = where.cbegin(); it != where.cend(); ++it)
    for (const QString& other : otherSpellings(it.key()))
      EXPECT_FALSE(where.contains(other)) << it.key().toStdString() << " and " << other.toStdString();
  for (const GradedList& list : gradedLists())
    for (const Entry& entry : list.entries)
      for (const QRegularExpressionMatch& match : note.globalMatch(entry.meaning))
        EXPECT_FALSE(where.contains(match.captured(1))) << entry.word.toStdString() << " notes " << match.captured(1).toStdString();
}

// A singular and its plural are one word, save where the plural means something of its own.
const QSet<QString> kPluralsOfTheirOwn = {"as",           "besides", "clothes", "customs", "fries", "glasses", "goods",
                                          "hers",         "his",     "its",     "news",    "ours",  "shorts",  "sometimes",
                                          "surroundings", "thanks",  "theirs",  "yours",   "Mrs"};

TEST(ShippedWordLists, NoWordStandsAsSingularAndPlural) {
  const QHash<QString, QString> where = listOfEachWord();
  for (auto it = where.cbegin(); it != where.cend(); ++it) {
    const QString& word = it.key();
    QStringList plurals{word + "s", word + "es"};
    if (word.endsWith('y')) plurals += word.chopped(1) + "ies";
    for (const QString& plural : plurals)
      if (where.contains(plural)) {
        EXPECT_TRUE(kPluralsOfTheirOwn.contains(plural)) << word.toStdString() << " and " << plural.toStdString();
      }
  }
}

// The senses of a meaning, each with its part of speech ("vt." and "vi." count as "v."):
// "n. 礼物 adj. 现在的；出席的" has three. A sense keeps its note: "自行车（口语）" is not "自行车".
QSet<QString> sensesOf(const QString& meaning) {
  static const QRegularExpression partOfSpeech(QStringLiteral("(?:^| )(n|v|vt|vi|adj|adv|pron|num|conj|interj|prep|art)\\. "));
  QSet<QString> senses;
  QString part;
  qsizetype from = 0;
  auto addSenses = [&](qsizetype to) {
    for (const QString& sense : meaning.mid(from, to - from).split(QStringLiteral("；"), Qt::SkipEmptyParts))
      if (!part.isEmpty()) senses.insert(part + QLatin1Char(' ') + sense.trimmed());
  };
  for (const QRegularExpressionMatch& match : partOfSpeech.globalMatch(meaning)) {
    addSenses(match.capturedStart());
    part = match.captured(1).startsWith(QLatin1Char('v')) ? QStringLiteral("v") : match.captured(1);
    from = match.capturedEnd();
  }
  addSenses(meaning.size());
  return senses;
}

// The quiz offers four meanings of one table: two words of a table with the same meaning line,
// or with one sense in common ("vt. 治愈" and "v. 治愈；愈合"), would make a question with two
// right answers. Every pair of words less than a table apart is checked once.
void expectDistinctMeanings(const QList<Entry>& entries, const QString& what) {
  QList<QSet<QString>> senses;
  for (const Entry& entry : entries) senses.append(sensesOf(entry.meaning));
  for (qsizetype i = 0; i < entries.size(); ++i)
    for (qsizetype j = i + 1; j < std::min(entries.size(), i + kTable); ++j) {
      const QSet<QString> shared = QSet<QString>(senses[i]).intersect(senses[j]);
      EXPECT_TRUE(entries[i].meaning != entries[j].meaning && shared.isEmpty())
          << what.toStdString() << ": " << entries[i].word.toStdString() << " and " << entries[j].word.toStdString() << " share "
          << (shared.isEmpty() ? entries[i].meaning : *shared.cbegin()).toStdString();
    }
}

TEST(ShippedWordLists, SensesAreReadWithTheirPartsOfSpeech) {
  EXPECT_EQ(sensesOf(QStringLiteral("n. 礼物 adj. 现在的；出席的")),
            (QSet<QString>{QStringLiteral("n 礼物"), QStringLiteral("adj 现在的"), QStringLiteral("adj 出席的")}));
  EXPECT_EQ(sensesOf(QStringLiteral("vt. 治愈 n. 疗法")), (QSet<QString>{QStringLiteral("v 治愈"), QStringLiteral("n 疗法")}));
  EXPECT_EQ(sensesOf(QStringLiteral("v. 练习（英 practise） n. 练习；实践")),
            (QSet<QString>{QStringLiteral("v 练习（英 practise）"), QStringLiteral("n 练习"), QStringLiteral("n 实践")}));
}

TEST(ShippedWordLists, NoTwoWordsOfATableShareAMeaning) {
  for (const GradedList& list : gradedLists()) {
    expectDistinctMeanings(list.entries, list.file);
    QList<Entry> hard;
    for (const Entry& entry : list.entries)
      if (entry.hard) hard.append(entry);
    expectDistinctMeanings(hard, list.file + " (难词)");
  }
}

TEST(ShippedWordLists, CoverTheCommonWords) {
  const QHash<QString, QString> where = listOfEachWord();
  const QStringList common = wordsOfTestFile("common-words.txt");
  ASSERT_EQ(common.size(), 1000);
  QStringList missing, beyondSchool;
  for (const QString& word : common) {
    const QString list = where.value(word, where.value(word.left(1).toUpper() + word.mid(1)));
    if (list.isEmpty()) missing += word;
    if (list == "cet4.txt" || list == "cet6.txt") beyondSchool += word;
  }
  EXPECT_LE(missing.size(), common.size() / 50) << missing.join(' ').toStdString();
  // The commonest words are school words: hardly one in a hundred waits for the university lists.
  EXPECT_LE(beyondSchool.size(), common.size() / 100) << beyondSchool.join(' ').toStdString();

  const QStringList functionWords = wordsOfTestFile("function-words.txt");
  ASSERT_GE(functionWords.size(), 150);
  for (const QString& word : functionWords) {
    const QString list = where.value(word);
    EXPECT_TRUE(list == "primary.txt" || list == "junior.txt") << word.toStdString() << " stands in " << list.toStdString();
  }
}

// The sets and pairs a teacher marks as one, since a learner meets them together: a hard mark on
// Monday and none on Friday, or on actress and not on actor, would be a mark by length or by
// spelling alone, not by how hard the word is to learn.
const QList<QStringList> kSets = {
    {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"},
    {"zero",   "one",    "two",      "three",    "four",    "five",    "six",       "seven",    "eight",    "nine",   "ten",
     "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty", "thirty",
     "forty",  "fifty",  "sixty",    "seventy",  "eighty",  "ninety",  "hundred",   "thousand", "million",  "billion"},
    {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth", "eleventh", "twelfth", "twentieth"},
    {"spring", "summer", "autumn", "fall", "winter"},
    {"breakfast", "lunch", "dinner", "supper"},
    {"yesterday", "today", "tomorrow"},
    {"morning", "afternoon", "evening", "night"},
    {"east", "west", "north", "south"},
    {"eastern", "western", "northern", "southern"},
    {"chemistry", "physics", "geography", "biology"},
    {"son", "daughter"},
    {"nephew", "niece"},
    {"actor", "actress"},
    {"waiter", "waitress"},
    {"prince", "princess"},
    {"grandfather", "grandmother"},
    {"grandson", "granddaughter"},
};

TEST(ShippedWordLists, HardMarksAreAShareAndKeepSetsTogether) {
  for (const GradedList& list : gradedLists()) {
    SCOPED_TRACE(list.file.toStdString());
    QHash<QString, bool> hardOf;
    int hard = 0;
    for (const Entry& entry : list.entries) {
      hardOf.insert(entry.word, entry.hard);
      hard += entry.hard;
    }
    EXPECT_GE(hard * 10, list.entries.size());
    EXPECT_LE(hard * 100, list.entries.size() * 35);
    for (const QStringList& set : kSets) {
      QSet<bool> marks;
      for (const QString& word : set)
        if (hardOf.contains(word)) marks.insert(hardOf.value(word));
      EXPECT_LE(marks.size(), 1) << set.join(' ').toStdString();
    }
  }
}

// Words in a mixed order: every table holds several parts of speech and many initial letters,
// and is not in alphabetical order.
TEST(ShippedWordLists, EveryTableMixesItsWords) {
  for (const GradedList& list : gradedLists()) {
    SCOPED_TRACE(list.file.toStdString());
    ASSERT_GE(list.entries.size(), kTable);
    for (qsizetype start = 0; start + kTable <= list.entries.size(); ++start) {
      QSet<QString> partsOfSpeech;
      QHash<QChar, int> initials;
      int ascending = 0;
      for (qsizetype i = start; i < start + kTable; ++i) {
        const Entry& entry = list.entries[i];
        partsOfSpeech.insert(leadingPartOfSpeech(entry.meaning));
        ++initials[entry.word[0].toLower()];
        if (i > start) ascending += QString::compare(list.entries[i - 1].word, entry.word, Qt::CaseInsensitive) < 0;
      }
      int mostOfOneInitial = 0;
      for (int count : initials) mostOfOneInitial = std::max(mostOfOneInitial, count);
      EXPECT_GE(partsOfSpeech.size(), 3) << "the table from word " << start + 1;
      EXPECT_LE(mostOfOneInitial, 10) << "the table from word " << start + 1;
      EXPECT_LE(ascending, 40) << "the table from word " << start + 1;
    }
  }
}

// A first start plays on the first table of primary.txt, and the whole-window tests compare
// such a game with reference pictures (battle_window_shows.sh): the words of that table, their
// order and their lengths decide the armies and the fights. A new word goes further down.
TEST(ShippedWordLists, ThePrimaryListKeepsTheFirstTableTheRecordedGamesPlay) {
  const QStringList recorded = QStringLiteral(
                                   "autumn clean sixty ill across cry because far desk myself March camel like soup four please "
                                   "rainy lose live sing park pink early need present birthday ruler color hair phone spring shop "
                                   "look rainbow big fish next open village potato stop new loud seven theirs sheep glove grow "
                                   "nothing flower")
                                   .split(QLatin1Char(' '));
  const QList<Entry>& primary = gradedLists().first().entries;
  ASSERT_GE(primary.size(), kTable);
  QStringList first;
  for (qsizetype i = 0; i < kTable; ++i) first += primary[i].word;
  EXPECT_EQ(first, recorded);
  EXPECT_EQ(primary[kTable - 1].meaning, QStringLiteral("n. 花"));  // shown on the strip in the recorded game
}

// Words no school list should carry.
const QStringList kNotForSchool = {"suicide", "naked", "nude", "pregnant", "sex", "sexy", "drunk", "damn", "hell", "bastard", "bloody"};

TEST(ShippedWordLists, SchoolListsKeepToSchoolWords) {
  const QHash<QString, QString> where = listOfEachWord();
  for (const QString& word : kNotForSchool) {
    const QString list = where.value(word);
    EXPECT_TRUE(list != "primary.txt" && list != "junior.txt" && list != "senior.txt")
        << word.toStdString() << " in " << list.toStdString();
  }
}

}  // namespace
}  // namespace cizhen
