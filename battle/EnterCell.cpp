/*
 * Applies a cell's effects to the unit entering it. The site's kind is read before a capture
 * rewrites the site, so healing, capture and rest all follow the old kind.
 */
#include "battle/EnterCell.h"

#include "battle/BoardGeometry.h"
#include "battle/SideAspects.h"

namespace cizhen {

bool enterCell(BattleState& s, Side side, int slot, QPoint cell) {
  UnitRoster& roster = s.roster(side);
  int& site = s.siteAt(cell);
  const int kind = kindDigit(site);
  if (kind >= kRedHeadquarters && kind <= kNeutralTown) roster.health[slot] = 100.0f;
  const bool taken = aspectsOf(side).captures[kind];
  if (taken) site = siteAfterCapture(site, side);
  if (kind == kTerrain7) roster.rank[slot] += 200;
  if (kind == kTerrain8) roster.rank[slot] += 300;
  return taken;
}

}  // namespace cizhen
