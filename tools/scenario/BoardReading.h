#pragma once
// What every scripted player reads off the board the same way: where a unit stands, which of
// blue's units are on the board, the two distances, and what a site means to blue.

#include <QPoint>
#include <vector>

#include "battle/BattleState.h"

namespace cizhen {

QPoint cellOf(const UnitRoster& roster, int slot);

// The slot is one of the side's, and its unit stands on the board where its roster says.
bool standsOnBoard(const BattleState& s, Side side, int slot);

// Blue's slots whose units stand on the board, in slot order.
std::vector<int> blueUnitsOnBoard(const BattleState& s);

int chebyshevDistance(QPoint a, QPoint b);
int manhattan(QPoint a, QPoint b);

bool isTownKind(int kind);       // a headquarters or a town of either side, or a neutral town
bool isBlueSite(int kind);       // blue's headquarters or one of its towns
bool isSiteBlueTakes(int kind);  // red's headquarters, a red town or a neutral town

}  // namespace cizhen
