#include "battle/Promotion.h"

#include "battle/BoardGeometry.h"

namespace cizhen {

void raiseGrade(BattleState& s, Side side, int slot) {
  UnitRoster& roster = s.roster(side);
  roster.rank[slot] += 1;
  int& code = s.unitGrid[roster.row[slot]][roster.column[slot]];
  if (isUnitOf(side, code) && slotOf(code) == slot) code += 100;  // the code's grade follows the rank's
}

void raiseLevel(BattleState& s, Side side, int slot) { s.roster(side).rank[slot] += 10; }

bool promoteForRightAnswer(BattleState& s, Side side, int slot) {
  const int rank = s.roster(side).rank[slot];
  // The whole rank is compared, rest turns included: a resting grade-3 unit stays as it is.
  if (gradeOf(rank) == 3 && rank / 10 < 9) {
    raiseLevel(s, side, slot);
    return true;
  }
  if (gradeOf(rank) < 3) {
    raiseGrade(s, side, slot);
    return true;
  }
  return false;
}

void promoteAsReported(BattleState& s, Side side, int slot) {
  if (gradeOf(s.roster(side).rank[slot]) < 3)
    raiseGrade(s, side, slot);
  else
    raiseLevel(s, side, slot);
}

bool canRiseAsReported(const UnitRoster& roster, int slot) {
  if (!roster.isSlot(slot) || roster.wordIndex[slot] < 0) return false;
  return gradeOf(roster.rank[slot]) < 3 || levelOf(roster.rank[slot]) < 9;
}

}  // namespace cizhen
