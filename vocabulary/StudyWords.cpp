/*
 * Chooses the words to study and lays them out in the word table. chooseByMemory ranks a list by
 * the learner's memory of each word, and practiseBook uses it to fill the room a book leaves. A
 * chosen list may be shuffled before fillTable copies it, since a word's position becomes its
 * slot.
 */
#include "vocabulary/StudyWords.h"

#include <algorithm>

#include "platform/Cp936.h"
#include "platform/RandomSource.h"
#include "vocabulary/WordImport.h"

namespace cizhen {

namespace {

bool inStudy(const StudyList& study, const ListWord& word) { return !study.hardWords || word.hard; }

// Points into the study list's own words, so it must not outlive that list or a change to it.
struct Learnt {
  const ListWord* word;
  double recall;
};

// Least likely to be recalled first; the list's order among equals.
void byRecall(QList<Learnt>& words) {
  std::stable_sort(words.begin(), words.end(), [](const Learnt& a, const Learnt& b) { return a.recall < b.recall; });
}

}  // namespace

QList<ListWord> chooseByMemory(const StudyList& study, const QHash<QString, WordMemory>& memories, const Fsrs& scheduler, QDate today,
                               int count, const QSet<QByteArray>& taken) {
  QList<Learnt> due, notDue;
  QList<const ListWord*> fresh;
  for (const ListWord& word : study.list.words) {
    if (!inStudy(study, word) || taken.contains(word.word)) continue;
    const auto memory = memories.constFind(fromCp936(word.word));
    if (memory == memories.constEnd()) {
      // The start number holds back only words never answered; a word with a memory stays eligible
      // wherever it stands in the list.
      if (word.number >= study.startNumber) fresh.append(&word);
      continue;
    }
    const double recall = scheduler.retrievability(static_cast<double>(memory->lastReview.daysTo(today)), memory->state.stability);
    (memory->due <= today ? due : notDue).append({&word, recall});
  }
  byRecall(due);
  byRecall(notDue);
  QList<ListWord> chosen;
  auto take = [&](const ListWord& word) {
    // Does nothing once `count` words are chosen, so a count of 0 gives an empty list.
    if (chosen.size() < count) chosen.append(word);
  };
  // Due words go first, then new ones, then those not yet due. With a count of 10, 4 due and 3 new
  // words leave 3 places for the words not due that are least likely to be recalled.
  for (const Learnt& word : due) take(*word.word);
  for (const ListWord* word : fresh) take(*word);
  for (const Learnt& word : notDue) take(*word.word);
  return chosen;
}

QList<ListWord> practiseBook(const WordList& book, const StudyList& base, const QHash<QString, WordMemory>& memories, const Fsrs& scheduler,
                             QDate today) {
  QList<ListWord> chosen;
  QSet<QByteArray> taken;
  for (const ListWord& word : book.words) {
    if (chosen.size() == WordTable::kSlots) break;
    chosen.append(word);
    taken.insert(word.word);
  }
  // `taken` keeps a book word from being chosen twice. A book that fills every slot leaves a count
  // of 0, so nothing is added.
  chosen += chooseByMemory(base, memories, scheduler, today, WordTable::kSlots - static_cast<int>(chosen.size()), taken);
  return chosen;
}

// Ignores the start number, as chooseByMemory does for words that have a memory.
int dueWordCount(const StudyList& study, const QHash<QString, WordMemory>& memories, QDate today) {
  return static_cast<int>(std::count_if(study.list.words.begin(), study.list.words.end(), [&](const ListWord& word) {
    const auto memory = memories.constFind(fromCp936(word.word));
    return inStudy(study, word) && memory != memories.constEnd() && memory->due <= today;
  }));
}

void shuffleIntoSlots(QList<ListWord>& words, RandomSource& random) {
  // Fisher-Yates from the end: each word swaps with one at or before its own place, so the bound
  // is i + 1. Lists of 0 or 1 words are left alone.
  for (qsizetype i = words.size() - 1; i > 0; --i) std::swap(words[i], words[random.random(static_cast<int>(i + 1))]);
}

void fillTable(WordTable& table, const QList<ListWord>& words, int fontChoice) {
  // Clearing the table first keeps words of an earlier, longer list out of the slots this one does
  // not reach.
  table = WordTable();
  // Only odd or even matters: 3 gives 1 and 4 gives 0. Comparing with 0 also turns a negative odd
  // choice, whose remainder is -1, into 1.
  const int fontParity = fontChoice % 2 != 0 ? 1 : 0;
  for (int slot = 0; slot < WordTable::kSlots && slot < words.size(); ++slot) {
    const ListWord& word = words[slot];
    const DisplayLines lines = splitWord(word.word, fontParity);
    table.word[slot] = word.word;
    table.wordLength[slot] = static_cast<int>(word.word.size());
    table.wordLine1[slot] = lines.line1;
    table.wordLine2[slot] = lines.line2;
    table.meaning[slot] = word.meaning;
    table.posClass[slot] = partOfSpeechClass(word.meaning);
  }
}

}  // namespace cizhen
