/*
 * Fills the table from a starting list and records which list that was.
 */
#include "vocabulary/WordsInPlay.h"

namespace cizhen {

QString loadWordsAtStartUp(WordsInPlay& words, int fontChoice) {
  const StartingWords starting = loadStartingWords(words.table, fontChoice);
  words.list = starting.list;
  return starting.notice;
}

}  // namespace cizhen
