/*
 * Flattens the site grid, indexed row first, into records that put the column first:
 * siteGrid[2][7] = 35 becomes {7, 2, 35}.
 */
#include "battle/TurnRecord.h"

#include "battle/BattleState.h"

namespace cizhen {

MapRecord mapRecordOf(const BattleState& s) {
  MapRecord map;
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row)
      if (const int site = s.siteGrid[row][column]; site > 0) map.sites.push_back({column, row, site});
  return map;
}

}  // namespace cizhen
