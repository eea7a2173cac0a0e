#pragma once
// The words the units carry in this run: the table the battle and the quiz read, and the list it
// was filled from, which the start window names. The program owns them, so the word-list window,
// which imports into them, need not exist before the player opens it.

#include <QString>
#include <optional>

#include "battle/WordTable.h"
#include "vocabulary/StartingWords.h"

namespace cizhen {

struct WordsInPlay {
  WordTable table;
  std::optional<LoadedWordList> list;  // nothing when no list could be loaded at all
};

// At start-up: the list imported last time, else a shipped one, split for the font choice the
// start window begins with. Returns the line that tells the player a shipped list stood in;
// empty when the player's own list was loaded.
QString loadWordsAtStartUp(WordsInPlay& words, int fontChoice);

}  // namespace cizhen
