#include "battle/MapLayout.h"

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "platform/RandomSource.h"

namespace cizhen {

namespace {

// Every draw loop below finds a fitting cell on an empty board within a few tries; the bound
// only keeps a broken random source from hanging the game.
constexpr int kMaxTries = 100000;

// What laying the map works with: the grid it fills and the random source it draws from.
struct MapLayer {
  BattleState& state;
  RandomSource& random;
};

void placeSite(MapLayer& battle, int column, int row, int code) { battle.state.siteGrid[row][column] = code; }

void placeFixedSites(MapLayer& battle) {
  const struct { int column, row, code; } fixed[] = {{5, 0, 1}, {3, 2, 12}, {7, 2, 22}, {5, 14, 33}, {3, 12, 44}, {7, 12, 54}, {5, 7, 8}};
  for (const auto& site : fixed) placeSite(battle, site.column, site.row, site.code);
}

int drawTownCount(MapLayer& battle, bool network) {
  int count = 0;
  for (int tries = 0; tries < kMaxTries; ++tries) {
    count = network ? battle.random.random(4) : battle.random.random(6);
    if (count >= 3 || (count == 2 && network)) return count;
  }
  return network ? 2 : 3;
}

// Against the computer: neutral towns 65, 75, 85, ... Between two machines: mirrored pairs,
// 75 and 65 first, so neither side starts nearer to more towns.
void placeRandomTowns(MapLayer& battle, bool network) {
  BattleState& s = battle.state;
  const int count = drawTownCount(battle, network);
  for (int town = 1; town <= count; ++town) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
      int row = battle.random.random(14);
      const int column = battle.random.random(10);
      if (town == 1) row = 7;  // the first town always lies on the middle row
      if (s.siteGrid[row][column] != 0 || isArsenal(column, row)) continue;
      if (!network) {
        placeSite(battle, column, row, 10 * town + 55);
        break;
      }
      const int mirrorColumn = 10 - column, mirrorRow = 14 - row;
      if (s.siteGrid[mirrorRow][mirrorColumn] != 0) continue;
      placeSite(battle, column, row, 20 * town + 55);
      placeSite(battle, mirrorColumn, mirrorRow, 20 * town + 45);
      break;
    }
  }
}

void placeTerrain(MapLayer& battle, int code) {
  int count = 0;
  for (int tries = 0; tries < kMaxTries && count < 2; ++tries) count = battle.random.random(5);
  if (count < 2) count = 2;
  for (int site = 0; site < count; ++site) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
      const int row = battle.random.random(14);
      const int column = battle.random.random(10);
      if (battle.state.siteGrid[row][column] != 0 || column == 5) continue;
      placeSite(battle, column, row, code);
      break;
    }
  }
}

}  // namespace

void layMap(BattleState& state, RandomSource& random) {
  MapLayer battle{state, random};
  state.mapReady = true;
  placeFixedSites(battle);
  // The machine that moves second receives the rest of the map from the other one.
  if (state.opponent == Opponent::NetworkSecondMover) return;
  placeRandomTowns(battle, isNetworkGame(state.opponent));
  placeTerrain(battle, kTerrain7);
  placeTerrain(battle, kTerrain8);
}

bool layMapOnce(BattleState& state, RandomSource& random) {
  if (state.mapReady) return false;
  layMap(state, random);
  return true;
}

}  // namespace cizhen
