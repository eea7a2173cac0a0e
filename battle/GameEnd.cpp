#include "battle/GameEnd.h"

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/Concealment.h"

namespace cizhen {

namespace {

void countCell(const BattleState& s, int column, int row, Presence& presence) {
  const int kind = kindDigit(s.siteGrid[row][column]);
  if (kind == kRedHeadquarters || kind == kRedTown) ++presence.red;
  if (kind == kBlueHeadquarters || kind == kBlueTown) ++presence.blue;

  const int unit = s.unitGrid[row][column];
  if (isConcealed(s, column, row, unit)) return;
  const int image = imageCode(unit);
  const int slot = slotOf(unit);
  // A grade-0 red code in a slot without a word is a leftover, not a unit.
  const bool redWithWord = s.redRoster.isSlot(slot) && s.redRoster.wordIndex[slot] >= 0;
  if ((image == 610 && redWithWord) || (image >= 611 && image <= 613)) ++presence.red;
  if (image >= 620 && image <= 623) ++presence.blue;
}

}  // namespace

Presence countPresence(const BattleState& s) {
  Presence presence;
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row) countCell(s, column, row, presence);
  return presence;
}

void judgeEndOfGame(BattleState& s, const Presence& presence) {
  s.result.redGone = presence.red == 0;
  s.result.blueGone = presence.blue == 0;
}

}  // namespace cizhen
