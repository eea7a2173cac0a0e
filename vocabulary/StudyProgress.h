#pragma once
// What the progress window (学习进度) and `cizhen-tool study stats` show of one list: how many of
// its words are new, being learnt and known, how many are due today, the answers of the last
// 30 days, the words falling due in the 14 days from today, and the words missed most.

#include <QByteArray>
#include <QDate>
#include <QList>

#include "vocabulary/WordList.h"

namespace cizhen {

class ReviewRecord;

struct StudyProgress {
  // A word is known once the scheduler expects it to be recalled for three weeks.
  static constexpr double kKnownStability = 21;
  static constexpr int kDaysBack = 30;
  static constexpr int kDaysAhead = 14;
  static constexpr int kMostMissedShown = 10;

  int newWords = 0;  // never answered
  int learning = 0;  // answered, stability under kKnownStability days
  int known = 0;
  int dueToday = 0;  // due today or earlier

  struct PastDay {
    QDate day;
    int answers = 0;
    int right = 0;
  };
  QList<PastDay> pastDays;  // kDaysBack days, today last

  struct DayAhead {
    QDate day;
    int falling = 0;  // words that fall due on that day; today's also holds the overdue ones
  };
  QList<DayAhead> daysAhead;  // kDaysAhead days, today first

  struct Missed {
    QByteArray word, meaning;  // CP936
    int misses = 0;
  };
  QList<Missed> mostMissed;  // most misses first, at most kMostMissedShown
};

StudyProgress studyProgress(const WordList& list, const ReviewRecord& record, QDate today);

}  // namespace cizhen
