/*
 * Answers whether this machine's player sees the unit in a cell, reading the state without
 * changing it. isUnitInSight first wants an image code that has a picture, then asks isConcealed,
 * which compares the code with the local side and searches the surrounding cells.
 */
#include "battle/Concealment.h"

#include <algorithm>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/ImageCodes.h"

namespace cizhen {

bool isConcealed(const BattleState& state, int column, int row, int unit) {
  const int image = imageCode(unit);
  // Only the other machine's grade-3 units hide; against the computer nothing does.
  const bool network = isNetworkGame(state.opponent);
  const Side local = localSide(state.opponent);
  const bool redHidden = image == kRedGrade3Image && network && local == Side::Blue;
  const bool blueHidden = image == kBlueGrade3Image && network && local == Side::Red;
  if (!redHidden && !blueHidden) return false;
  const UnitRoster& roster = redHidden ? state.redRoster : state.blueRoster;
  const int slot = slotOf(unit);
  // The roster must confirm the grade the image code claims; if the two disagree, the unit stays
  // visible.
  if (!roster.isSlot(slot) || gradeOf(roster.rank[slot]) != 3) return false;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      // At an edge the clamp reads some cells twice: in column 0, dc -1 and 0 both give column 0.
      // That is harmless, as one local unit anywhere in the block is enough.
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
  const bool hasPicture = (image >= kRedImageBase && image <= kRedGrade3Image) || (image >= kBlueImageBase && image <= kBlueGrade3Image);
  if (!hasPicture || isConcealed(state, column, row, unit)) return false;
  const int slot = slotOf(unit);
  return image != kRedImageBase || (state.redRoster.isSlot(slot) && state.redRoster.wordIndex[slot] >= 0);
}

}  // namespace cizhen
