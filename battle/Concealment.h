#pragma once
// In a network game the opponent's grade-3 units are seen only while one of the local side's
// units stands next to them: a hidden unit is neither drawn nor counted towards its side's
// presence on this machine.

namespace cizhen {

struct BattleState;

// Whether `unit`, standing at (column, row), is hidden from this machine's player.
bool isConcealed(const BattleState& state, int column, int row, int unit);

// Whether the cell shows a unit that this machine's player sees: the unit is drawn and counts
// towards its side's presence. A grade-0 red code in a slot without a word is a leftover, not
// a unit.
bool isUnitInSight(const BattleState& state, int column, int row);

}  // namespace cizhen
