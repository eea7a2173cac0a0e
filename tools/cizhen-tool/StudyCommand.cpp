/*
 * Reads and changes the learner's review record from the command line. For every action the
 * arguments are parsed first, then the word list is read and the record opened, and a failure in
 * any of these ends the run before the action starts. The list holds its words as CP936 bytes
 * while the record is looked up by QString, so words are converted on the way between them. Exit
 * code 2 means a bad command line, 1 a failure while working.
 */
#include "tools/cizhen-tool/StudyCommand.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "battle/WordTable.h"
#include "platform/Cp936.h"
#include "platform/RandomSource.h"
#include "vocabulary/GameWords.h"
#include "vocabulary/LearnerAnswers.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/ReviewRecord.h"
#include "vocabulary/StudyProgress.h"
#include "vocabulary/StudyWords.h"
#include "vocabulary/WordList.h"

namespace cizhen::tool {

namespace {

const char* const kStudyUsage =
    "usage: cizhen-tool study next --list FILE [--today YYYY-MM-DD] [--seed N]\n"
    "       cizhen-tool study answer --list FILE --word WORD --right|--wrong [--today YYYY-MM-DD]\n"
    "       cizhen-tool study show --list FILE [--today YYYY-MM-DD]\n"
    "       cizhen-tool study stats --list FILE [--today YYYY-MM-DD]\n";

struct StudyArguments {
  QString action;
  QString list;
  QDate today = QDate::currentDate();
  // Optional because 0 is a seed like any other; without one printNext does not shuffle.
  std::optional<std::uint32_t> seed;
  QString word;
  // Three states: not given, --right (true) or --wrong (false).
  std::optional<bool> right;
};

std::optional<StudyArguments> parse(const QStringList& arguments) {
  if (arguments.isEmpty()) return std::nullopt;
  StudyArguments parsed;
  parsed.action = arguments.front();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    // These two take no value, so they are tested before `hasValue`; otherwise a --right at the
    // end of the line would be refused.
    if (argument == QLatin1String("--right") || argument == QLatin1String("--wrong")) {
      // A second verdict is refused, even when it repeats the first.
      if (parsed.right) return std::nullopt;
      parsed.right = argument == QLatin1String("--right");
    } else if (!hasValue) {
      return std::nullopt;
    } else if (argument == QLatin1String("--list")) {
      parsed.list = arguments[++i];
    } else if (argument == QLatin1String("--word")) {
      parsed.word = arguments[++i];
    } else if (argument == QLatin1String("--today")) {
      parsed.today = QDate::fromString(arguments[++i], Qt::ISODate);
      if (!parsed.today.isValid()) return std::nullopt;
    } else if (argument == QLatin1String("--seed")) {
      bool ok = false;
      // toUInt fails on a minus sign and on anything above 4294967295.
      parsed.seed = arguments[++i].toUInt(&ok);
      if (!ok) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  const bool isAnswer = parsed.action == QLatin1String("answer");
  const bool known = isAnswer || parsed.action == QLatin1String("next") || parsed.action == QLatin1String("show") ||
                     parsed.action == QLatin1String("stats");
  // An answer needs both a verdict and a word. For the other actions this line refuses only the
  // two together; show --word X passes it, as false equals false, and is caught by the next line.
  if (!known || parsed.list.isEmpty() || isAnswer != (parsed.right.has_value() && !parsed.word.isEmpty())) return std::nullopt;
  if (!isAnswer && (parsed.right || !parsed.word.isEmpty())) return std::nullopt;
  if (parsed.seed && parsed.action != QLatin1String("next")) return std::nullopt;
  return parsed;
}

void printLine(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stdout);
  std::fputc('\n', stdout);
}

void printError(const QString& text) { std::fprintf(stderr, "cizhen-tool study: %s\n", text.toUtf8().constData()); }

// Fields are parted by tabs and the two numbers have four decimals, so a stability of 2.5 prints
// as S=2.5000.
QString memoryLine(const QString& word, const WordMemory& memory) {
  return QStringLiteral("%1\tS=%2\tD=%3\tdue=%4\treviews=%5")
      .arg(word)
      .arg(memory.state.stability, 0, 'f', 4)
      .arg(memory.state.difficulty, 0, 'f', 4)
      .arg(memory.due.toString(Qt::ISODate))
      .arg(memory.reviews);
}

// The 50 words a game against the computer would take, one a line; with a seed in the slots a
// game started with that seed gives them, otherwise in the order they were chosen.
int printNext(const StudyArguments& study, const ReviewRecord& record) {
  WordTable table;
  const GameWords words(table, &record, MissedWordsBook::defaultPath());
  std::optional<QList<ListWord>> chosen = words.chooseFor(study.list, 1, false, study.today);
  if (!chosen) return 1;
  if (study.seed) {
    SeededRandom random(*study.seed);
    shuffleIntoSlots(*chosen, random);
  }
  for (const ListWord& word : *chosen) printLine(fromCp936(word.word));
  return 0;
}

// One answer, as the quiz gives it: into the record, and a wrong one into the book of missed
// words too.
int recordAnswer(const StudyArguments& study, const WordList& list, ReviewRecord& record) {
  // The typed word is converted once and compared as bytes, which spares decoding each entry of
  // the list. If a word is listed twice the first entry is taken, and its meaning is the one that
  // goes into the book.
  const QByteArray word = toCp936(study.word);
  const auto entry = std::find_if(list.words.begin(), list.words.end(), [&](const ListWord& listed) { return listed.word == word; });
  if (entry == list.words.end()) {
    printError(QStringLiteral("%1 is not a word of %2").arg(study.word, study.list));
    return 1;
  }
  MissedWordsBook book(MissedWordsBook::defaultPath());
  // Made absolute so that the path handed on does not depend on the folder the tool is started
  // from.
  const QString path = QFileInfo(study.list).absoluteFilePath();
  const QDate today = study.today;
  // The three callbacks give the list's path, the label "tool" and the time of the answer. The
  // time joins the day from --today with the present clock: --today 2024-03-05 run at 14:30 gives
  // 14:30 on that day. They capture copies, not references.
  LearnerAnswers answers(
      record, &book,
      {[path] { return path; }, [] { return QStringLiteral("tool"); }, [today] { return QDateTime(today, QTime::currentTime()); }});
  // Trouble with the book is printed but does not stop the answer from going into the record, nor
  // change the exit code.
  if (!*study.right)
    if (const QString notice = book.add(entry->word, entry->meaning); !notice.isEmpty()) printError(notice);
  if (const QString notice = answers.recordAnswer(entry->word, *study.right); !notice.isEmpty()) {
    printError(notice);
    return 1;
  }
  // Asked of the record again after the answer, so the line shows the memory as it now stands.
  printLine(memoryLine(study.word, record.memories().value(study.word)));
  return 0;
}

void printMemories(const WordList& list, const ReviewRecord& record) {
  // Fetched once before the loop rather than for each word.
  const QHash<QString, WordMemory> memories = record.memories();
  for (const ListWord& entry : list.words) {
    const QString word = fromCp936(entry.word);
    const auto memory = memories.constFind(word);
    // Lines follow the order of the list. A word the record does not know is marked new, and words
    // of the record that are not in this list are not printed.
    printLine(memory == memories.constEnd() ? word + QStringLiteral("\tnew") : memoryLine(word, *memory));
  }
}

void printStats(const WordList& list, const ReviewRecord& record, QDate today) {
  const StudyProgress progress = studyProgress(list, record, today);
  printLine(QStringLiteral("new=%1").arg(progress.newWords));
  printLine(QStringLiteral("learning=%1").arg(progress.learning));
  printLine(QStringLiteral("known=%1").arg(progress.known));
  printLine(QStringLiteral("due=%1").arg(progress.dueToday));
}

}  // namespace

int runStudyCommand(const QStringList& arguments) {
  const std::optional<StudyArguments> study = parse(arguments);
  if (!study) {
    std::fputs(kStudyUsage, stderr);
    return 2;
  }
  // Read here even for next, which passes on only the path, so that an unreadable list gets its
  // message in one place.
  const std::optional<WordList> list = readWordList(study->list);
  if (!list) {
    printError(QStringLiteral("cannot read the word list %1").arg(study->list));
    return 1;
  }
  ReviewRecord record(ReviewRecord::defaultPath());
  // Printed before the test below, so that the message is out even when the record did not open.
  if (!record.openingNotice().isEmpty()) printError(record.openingNotice());
  if (!record.isOpen()) return 1;
  if (study->action == QLatin1String("next")) return printNext(*study, record);
  if (study->action == QLatin1String("answer")) return recordAnswer(*study, *list, record);
  // parse lets through only four actions, so what remains after this one is stats. A new action
  // has to be added both there and here.
  if (study->action == QLatin1String("show"))
    printMemories(*list, record);
  else
    printStats(*list, record, study->today);
  return 0;
}

}  // namespace cizhen::tool
