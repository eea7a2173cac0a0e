/*
 * Copies what a pass must tell the peer out of the battle state, which it leaves unchanged.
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

MoveRecord moveRecordOf(const BattleState& s) {
  MoveRecord move;
  move.length = s.moveTextLength;
  // Length 6 means two pairs, at 2-3 and 4-5; the second bound stops at the text's end.
  for (int k = 2; k + 1 < s.moveTextLength && k + 1 < static_cast<int>(s.moveText.size()); k += 2)
    move.clicks.push_back({static_cast<unsigned char>(s.moveText[k]) - kMoveTextOffset, static_cast<unsigned char>(s.moveText[k + 1]) - kMoveTextOffset});
  return move;
}

}  // namespace cizhen
