#pragma once
// Choosing a game's words by the learner's memory (按记忆选词): the words the scheduler says are
// due come back, the least likely to be recalled first, and new words follow in list order. The
// book of missed words is practised the same way, its own words first.

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "battle/WordTable.h"
#include "vocabulary/ReviewRecord.h"
#include "vocabulary/WordList.h"

namespace cizhen {

class RandomSource;

// Which words of a list a game may take, as the word-list window's switches say.
struct StudyList {
  const WordList& list;
  int startNumber = 1;     // new words from the word of this number on
  bool hardWords = false;  // only the words marked "9"
};

// Up to `count` words of `study`, leaving out those in `taken`: first the words due by `today`,
// the lowest recall probability first; then words never answered, in list order from the start
// number; then, when the list has no more new words, the other words answered before, the lowest
// recall probability first. Words before the start number come back when due, never as new.
QList<ListWord> chooseByMemory(const StudyList& study, const QHash<QString, WordMemory>& memories, const Fsrs& scheduler, QDate today,
                               int count = WordTable::kSlots, const QSet<QByteArray>& taken = {});

// "practise the book": the book's words in the order they were missed, then the base list's
// words chosen by memory, so that no slot keeps a word of an earlier import.
QList<ListWord> practiseBook(const WordList& book, const StudyList& base, const QHash<QString, WordMemory>& memories, const Fsrs& scheduler,
                             QDate today);

// The words of `study` due by `today`.
int dueWordCount(const StudyList& study, const QHash<QString, WordMemory>& memories, QDate today);

// The chosen words in slots drawn from the game's random source, so that neither side's units
// get the hard words, which come first in the choice, systematically.
void shuffleIntoSlots(QList<ListWord>& words, RandomSource& random);

// The table holding exactly these words from slot 0 (at most 50), every other slot empty, each
// word split into its display lines for the font choice.
void fillTable(WordTable& table, const QList<ListWord>& words, int fontChoice);

}  // namespace cizhen
