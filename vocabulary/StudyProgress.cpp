/*
 * Works out one list's progress figures from the review record. studyProgress lays out the day
 * rows first, because countWords and countAnswers add to them by index, then passes each helper
 * the part of the record it needs. The list holds CP936 words and the record is keyed by Unicode
 * text, so each lookup converts with fromCp936.
 */
#include "vocabulary/StudyProgress.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "platform/Cp936.h"
#include "vocabulary/ReviewRecord.h"

namespace cizhen {

namespace {

void countWords(StudyProgress& progress, const WordList& list, const QHash<QString, WordMemory>& memories, QDate today) {
  for (const ListWord& word : list.words) {
    const auto memory = memories.constFind(fromCp936(word.word));
    if (memory == memories.constEnd()) {
      ++progress.newWords;
      continue;
    }
    ++(memory->state.stability >= StudyProgress::kKnownStability ? progress.known : progress.learning);
    // Overdue words are clamped to today: one due 3 days ago gives -3, which becomes 0. One due in
    // 13 days lands in the last row; one due in 14 is left out of the rows but still counted as
    // known or learning.
    const qint64 daysAway = std::max<qint64>(0, today.daysTo(memory->due));
    if (daysAway == 0) ++progress.dueToday;
    if (daysAway < StudyProgress::kDaysAhead) ++progress.daysAhead[static_cast<qsizetype>(daysAway)].falling;
  }
}

// `first` must be the date of pastDays[0], since a day's distance from it is the row index. Other
// lists' words and days outside the rows are skipped.
void countAnswers(StudyProgress& progress, const QSet<QString>& wordsOfList, const QList<DayAnswers>& answers, QDate first) {
  for (const DayAnswers& day : answers) {
    const qint64 index = first.daysTo(day.day);
    if (!wordsOfList.contains(day.word) || index < 0 || index >= StudyProgress::kDaysBack) continue;
    progress.pastDays[static_cast<qsizetype>(index)].answers += day.answers;
    progress.pastDays[static_cast<qsizetype>(index)].right += day.right;
  }
}

void findMostMissed(StudyProgress& progress, const WordList& list, const QHash<QString, int>& misses) {
  for (const ListWord& word : list.words)
    if (const int count = misses.value(fromCp936(word.word)); count > 0) progress.mostMissed.append({word.word, word.meaning, count});
  // Sorting comes before the cut, so the words dropped have the fewest misses; ties keep the
  // list's order.
  std::stable_sort(progress.mostMissed.begin(), progress.mostMissed.end(),
                   [](const StudyProgress::Missed& a, const StudyProgress::Missed& b) { return a.misses > b.misses; });
  if (progress.mostMissed.size() > StudyProgress::kMostMissedShown) progress.mostMissed.resize(StudyProgress::kMostMissedShown);
}

}  // namespace

StudyProgress studyProgress(const WordList& list, const ReviewRecord& record, QDate today) {
  StudyProgress progress;
  // Today is one of the 30 days, so the first is 29 days back and today has index 29.
  const QDate first = today.addDays(1 - StudyProgress::kDaysBack);
  for (int i = 0; i < StudyProgress::kDaysBack; ++i) progress.pastDays.append({first.addDays(i)});
  for (int i = 0; i < StudyProgress::kDaysAhead; ++i) progress.daysAhead.append({today.addDays(i)});
  countWords(progress, list, record.memories(), today);
  QSet<QString> wordsOfList;
  for (const ListWord& word : list.words) wordsOfList.insert(fromCp936(word.word));
  countAnswers(progress, wordsOfList, record.answersSince(first), first);
  findMostMissed(progress, list, record.missesPerWord());
  return progress;
}

}  // namespace cizhen
