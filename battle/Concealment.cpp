/*
 * Works out hiding afresh from the unit grid, the rosters and the opponent mode at each call, so
 * nothing stored needs updating when units move. The picture check in the second function runs
 * first, and only codes that pass it are tested for hiding.
 */
#include "battle/Concealment.h"

#include <algorithm>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"

namespace cizhen {

bool isConcealed(const BattleState& state, int column, int row, int unit) {
  const int image = imageCode(unit);
  const bool redHidden = image == 613 && state.opponentMode == 1;
  const bool blueHidden = image == 623 && state.opponentMode == 2;
  if (!redHidden && !blueHidden) return false;
  const UnitRoster& roster = redHidden ? state.redRoster : state.blueRoster;
  const int slot = slotOf(unit);
  // The slot test must come first, as it guards the read of the rank.
  if (!roster.isSlot(slot) || gradeOf(roster.rank[slot]) != 3) return false;
  // At the board's edge clamping reads border cells twice, which cannot change a yes-or-no search.
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      const int r = std::clamp(row + dr, 0, kRows - 1), c = std::clamp(column + dc, 0, kColumns - 1);
      const int neighbour = state.unitGrid[r][c];
      if (redHidden && isBlueUnit(neighbour)) return false;
      if (blueHidden && isRedUnit(neighbour)) return false;
    }
  }
  return true;
}

bool isUnitInSight(const BattleState& state, int column, int row) {
  const int unit = state.unitGrid[row][column];
  const int image = imageCode(unit);
  const bool hasPicture = (image >= 610 && image <= 613) || (image >= 620 && image <= 623);
  if (!hasPicture || isConcealed(state, column, row, unit)) return false;
  const int slot = slotOf(unit);
  return image != 610 || (state.redRoster.isSlot(slot) && state.redRoster.wordIndex[slot] >= 0);
}

}  // namespace cizhen
