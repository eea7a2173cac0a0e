/*
 * Walks the whole board to count each side's sites and visible units, then records a side whose
 * count is zero as gone.
 */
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

  // The site above counts even when the unit is hidden, and a visible red unit on a blue town adds
  // one to each side.
  if (!isUnitInSight(s, column, row)) return;
  ++(isRedUnit(s.unitGrid[row][column]) ? presence.red : presence.blue);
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
