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

}  // namespace

SiteCount countSites(const BattleState& s) {
  SiteCount count;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int kind = kindDigit(s.siteGrid[row][column]);
      count.red += kind == kRedHeadquarters || kind == kRedTown;
      count.blue += kind == kBlueHeadquarters || kind == kBlueTown;
    }
  return count;
}

int practicePassesLeft(const BattleState& s) { return std::max(kPracticePasses - s.passCount, 0); }

bool judgeHeadquartersTaken(BattleState& s) {
  // Red's headquarters keeps its identity when taken: blue's town there is the site it was.
  if (!isPracticeGame(s) || s.result.over() || !redHeadquartersTaken(s)) return false;
  s.result.redGone = true;
  return true;
}

bool judgeLastPass(BattleState& s) {
  if (!isPracticeGame(s) || s.result.over() || s.passCount < kPracticePasses) return false;
  const SiteCount sites = countSites(s);
  (sites.blue > sites.red ? s.result.redGone : s.result.blueGone) = true;
  return true;
}

QByteArray practiceEndReason(const BattleState& s) {
  if (!isPracticeGame(s) || !s.result.over()) return {};
  if (s.result.redGone && redHeadquartersTaken(s)) return cp936("蓝方攻下了红方总部");
  if (s.passCount < kPracticePasses) return {};
  const SiteCount sites = countSites(s);
  return cp936("第") + QByteArray::number(kPracticePasses) + cp936("回合结束：据点 蓝") + QByteArray::number(sites.blue) + cp936(" 红") +
         QByteArray::number(sites.red) + (sites.blue == sites.red ? cp936("，相同算红方胜") : QByteArray());
}

}  // namespace cizhen
