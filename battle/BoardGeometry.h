#pragma once
// The conversions every part of the battle computes the same way: cells and pixels, unit
// codes, site codes and ranks.

#include <QPoint>
#include <cstdlib>

#include "battle/BattleState.h"
#include "battle/ImageCodes.h"

namespace cizhen {

// Cell (column, row) has its top-left pixel at (72 * column + 5, 35 * row + 2).
inline constexpr int kCellWidth = 72;
inline constexpr int kCellHeight = 35;
inline constexpr int cellX(int column) { return kCellWidth * column + 5; }
inline constexpr int cellY(int row) { return kCellHeight * row + 2; }
inline constexpr int columnOfPixel(int x) { return (x - 5) / kCellWidth; }
inline constexpr int rowOfPixel(int y) { return (y - 2) / kCellHeight; }
inline constexpr bool isOnBoard(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
// The pixel in the middle of a cell, where a click on it lands and a strike starts.
inline constexpr QPoint cellCentre(int column, int row) { return {kCellWidth * column + 41, kCellHeight * row + 19}; }

// Unit codes: 61000 (red) or 62000 (blue) + grade * 100 + slot; 0 no unit. A code / 100 is its
// image code.
inline constexpr int kRedUnitBase = kRedImageBase * 100;
inline constexpr int kBlueUnitBase = kBlueImageBase * 100;
inline constexpr int unitCode(Side side, int grade, int slot) {
  return (side == Side::Red ? kRedUnitBase : kBlueUnitBase) + grade * 100 + slot;
}
inline constexpr int imageCode(int unit) { return unit / 100; }
inline constexpr int slotOf(int unit) { return unit % 100; }
inline constexpr bool isRedUnit(int unit) {
  return imageCode(unit) >= kRedImageBase && imageCode(unit) < kRedImageBase + kImageCodesPerSide;
}
inline constexpr bool isBlueUnit(int unit) {
  return imageCode(unit) >= kBlueImageBase && imageCode(unit) < kBlueImageBase + kImageCodesPerSide;
}
inline constexpr bool isUnitOf(Side side, int unit) { return side == Side::Red ? isRedUnit(unit) : isBlueUnit(unit); }

// Site codes: identity * 10 + kind digit; a capture keeps the identity.
enum SiteKind {
  kPlainGround = 0,
  kRedHeadquarters = 1,
  kRedTown = 2,
  kBlueHeadquarters = 3,
  kBlueTown = 4,
  kNeutralTown = 5,
  kTerrain7 = 7,  // a unit that enters rests 2 passes
  kTerrain8 = 8,  // a unit that enters rests 3 passes
};
inline constexpr int kindDigit(int site) { return site % 10; }
inline constexpr int siteAfterCapture(int site, Side by) { return (site / 10) * 10 + (by == Side::Red ? 2 : 4); }

// rank = restTurns * 100 + level * 10 + grade.
inline constexpr int gradeOf(int rank) { return rank % 10; }
inline constexpr int levelOf(int rank) { return (rank / 10) % 10; }
inline constexpr int restTurnsOf(int rank) { return rank / 100; }

inline constexpr int manhattanDistance(int column1, int row1, int column2, int row2) {
  return std::abs(column1 - column2) + std::abs(row1 - row2);
}

// A unit moves to a cell whose distance along rows and columns is below this: one cell at
// grades 0 and 1, two at grade 2, three at grade 3.
inline constexpr int moveDistanceLimit(int grade) { return grade + 1 > 2 ? grade + 1 : 2; }
inline constexpr bool isWithinMove(QPoint from, QPoint to, int grade) {
  return manhattanDistance(from.x(), from.y(), to.x(), to.y()) < moveDistanceLimit(grade);
}

// The arsenals, where new units appear: fixed cells, not sites.
inline constexpr QPoint kRedArsenal{5, 1};
inline constexpr QPoint kBlueArsenal{5, 13};
inline constexpr bool isArsenal(int column, int row) { return column == 5 && (row == 1 || row == 13); }
inline constexpr QPoint arsenalOf(Side side) { return side == Side::Red ? kRedArsenal : kBlueArsenal; }

}  // namespace cizhen
