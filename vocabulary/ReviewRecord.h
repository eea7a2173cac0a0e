#pragma once
// The learner's review record: an SQLite database in the player's data folder that keeps every
// quiz answer, in a log that is only ever appended to, and each word's memory as the scheduler
// (vocabulary/Fsrs.h) leaves it after the answers so far.
//
// Tables (schema version 1, application id 0x637a6a6c, "czjl", in the file's header):
//   answers(id, word, list, answered_at, day, correct, mode): one row an answer; `answered_at`
//     is the local time (ISO 8601 with milliseconds), `day` the learner's day (YYYY-MM-DD),
//     `correct` 1 or 0, `mode` computer, practice, network or tool; `list` the word file the
//     word was asked from.
//   memory(word PRIMARY KEY, stability, difficulty, last_day, due_day, reviews, lapses,
//     right_in_row): the word's memory after its last answer.
// A word's memory is the learner's, whichever list it was met in: the tables are keyed by the
// word as the list spells it, in UTF-8.
//
// Two game processes may answer at once: the file runs in write-ahead-log mode, every answer
// is one immediate transaction (the log row and the new memory together), and a writer waits
// for the other's transaction to end instead of failing. A file that is damaged, is some other
// program's database, or is no plain file is renamed beside itself and a fresh record started,
// with a notice that says so.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "vocabulary/Fsrs.h"

namespace cizhen {

struct WordMemory {
  MemoryState state;
  QDate lastReview;
  QDate due;
  int reviews = 0;
  int lapses = 0;      // wrong answers
  int rightInRow = 0;  // right answers since the last wrong one
};

struct Answer {
  QString word;
  QString list;
  QDateTime time;  // local time; its date is the learner's day
  bool right = false;
  QString mode;
};

// Answers to one word on one day.
struct DayAnswers {
  QString word;
  QDate day;
  int answers = 0;
  int right = 0;
};

class ReviewRecord {
 public:
  // "review-record.sqlite" in the player's data folder.
  static QString defaultPath();
  // Waits this long for another process's answer to be written before giving up on one.
  static constexpr int kBusyWaitMs = 10000;

  // Opens the record at `path`, making it and its folder when there is none; one set aside
  // leaves a notice. Without the SQLite driver, or when even a fresh file cannot be made, the
  // record is closed and the notice says why.
  explicit ReviewRecord(QString path, const Fsrs& scheduler = Fsrs());
  ~ReviewRecord();
  ReviewRecord(const ReviewRecord&) = delete;
  ReviewRecord& operator=(const ReviewRecord&) = delete;

  bool isOpen() const { return open_; }
  const QString& path() const { return path_; }
  // What happened on opening, for the player; empty when the record opened as it was.
  const QString& openingNotice() const { return openingNotice_; }
  const Fsrs& scheduler() const { return scheduler_; }

  struct Recorded {
    std::optional<WordMemory> memory;  // the word's memory after the answer; nothing on failure
    QString notice;                    // why the answer was not recorded; empty when it was
  };
  // Appends the answer to the log and schedules the word again, in one transaction.
  Recorded record(const Answer& answer);

  // Every word's memory.
  QHash<QString, WordMemory> memories() const;
  // Answers per word and day, from `from` on.
  QList<DayAnswers> answersSince(QDate from) const;
  // Wrong answers per word, all days.
  QHash<QString, int> missesPerWord() const;
  // Answers in the log, all words.
  qint64 answerCount() const;
  // The lists answers were given in, the latest first.
  QStringList lists() const;

 private:
  bool openConnection();
  void closeConnection();
  QString problemWithFile();
  bool setAside(const QString& why);
  bool prepareSchema();

  QString path_;
  QString connection_;
  Fsrs scheduler_;
  bool open_ = false;
  QString openingNotice_;
};

// The memory a word has after `answer`, given the memory before it (nothing for a first answer).
WordMemory nextMemory(const Fsrs& scheduler, const std::optional<WordMemory>& before, QDate day, bool right);

}  // namespace cizhen
