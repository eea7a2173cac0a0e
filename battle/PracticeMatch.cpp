/*
 * Decides a practice match by setting redGone or blueGone in the battle's result. Both judges
 * leave a result that is already over untouched, so the first decision stands. The reason for the
 * end is not stored: practiceEndReason works it out again from the board and the pass count, so it
 * has to be asked before either changes.
 */
#include "battle/PracticeMatch.h"

#include <algorithm>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/Practice.h"
#include "platform/Cp936.h"

namespace cizhen {

namespace {

constexpr QPoint kRedHeadquartersCell{5, 0};

bool redHeadquartersTaken(const BattleState& s) { return kindDigit(s.siteAt(kRedHeadquartersCell)) == kBlueTown; }

// A unit's points: its grade times its health, a tenth of it.
int unitPoints(const UnitRoster& roster, int slot) {
  if (!roster.isSlot(slot)) return 0;
  // The product is cut to a whole number before the division: grade 2 at health 75.5 gives 151,
  // then 15 points.
  return static_cast<int>(static_cast<float>(gradeOf(roster.rank[slot])) * roster.health[slot]) / 10;
}

}  // namespace

SiteCount countSites(const BattleState& s) {
  SiteCount count;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int kind = kindDigit(s.siteGrid[row][column]);
      // Each comparison adds 1 or 0, so a site of neither side counts for nobody.
      count.red += kind == kRedHeadquarters || kind == kRedTown;
      count.blue += kind == kBlueHeadquarters || kind == kBlueTown;
    }
  return count;
}

MatchPoints countPoints(const BattleState& s) {
  const SiteCount sites = countSites(s);
  MatchPoints points{kPointsPerSite * sites.red, kPointsPerSite * sites.blue};
  // The walk goes over the board and not the rosters, so a unit without a code on the grid earns
  // nothing.
  for (const auto& row : s.unitGrid)
    for (int unit : row) {
      if (isBlueUnit(unit)) points.blue += unitPoints(s.blueRoster, slotOf(unit));
      if (isRedUnit(unit)) points.red += unitPoints(s.redRoster, slotOf(unit));
    }
  return points;
}

int practicePassesLeft(const BattleState& s) { return std::max(kPracticePasses - s.passCount, 0); }

bool judgeHeadquartersTaken(BattleState& s) {
  // Red's headquarters keeps its identity when taken: blue's town there is the site it was.
  if (!isPracticeGame(s) || s.result.over() || !redHeadquartersTaken(s)) return false;
  // Red counts as beaten here even if it still has units and other sites.
  s.result.redGone = true;
  return true;
}

bool judgeLastPass(BattleState& s) {
  // At passCount 59 the match goes on; from 60 it is judged.
  if (!isPracticeGame(s) || s.result.over() || s.passCount < kPracticePasses) return false;
  // Three sites and 15 unit points make 45; at 45 to 45 the comparison below fails and blueGone is
  // set.
  const MatchPoints points = countPoints(s);
  (points.blue > points.red ? s.result.redGone : s.result.blueGone) = true;
  return true;
}

QByteArray practiceEndReason(const BattleState& s) {
  if (!isPracticeGame(s) || !s.result.over()) return {};
  // Asked before the pass count, because the headquarters can fall in an early or a late pass.
  if (s.result.redGone && redHeadquartersTaken(s)) return cp936("蓝方攻下了红方总部");
  // A match that ended early in some other way has no practice reason.
  if (s.passCount < kPracticePasses) return {};
  // Kept short: the box that shows it is 350 pixels wide from where the text starts.
  const MatchPoints points = countPoints(s);
  return cp936("第") + QByteArray::number(kPracticePasses) + cp936("回合结束：得分 蓝") + QByteArray::number(points.blue) + cp936(" 红") +
         QByteArray::number(points.red) + (points.blue == points.red ? cp936("，相同算红方胜") : QByteArray());
}

}  // namespace cizhen
