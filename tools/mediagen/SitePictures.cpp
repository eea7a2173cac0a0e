#include "tools/mediagen/SitePictures.h"

#include <QPainterPath>
#include <QRectF>
#include <algorithm>

namespace cizhen::mediagen {

namespace {

// The castle stands on this row, a little above the ground strip.
constexpr qreal kCastleGround = 30;

// A small house: walls from (x, groundY - h) with a pitched roof on top, a door and a lit
// window.
void drawHouse(QPainter& p, qreal x, qreal groundY, qreal w, qreal h, const QColor& roof, const QColor& roofEdge, const QColor& wall) {
  const QColor wallEdge = wall.darker(150);
  p.setPen(outline(wallEdge, 0.8));
  p.setBrush(wall);
  p.drawRect(QRectF(x, groundY - h, w, h));
  p.setPen(outline(roofEdge, 0.8));
  p.setBrush(roof);
  p.drawPolygon(polygon({{x - 1.5, groundY - h}, {x + w / 2, groundY - h - w * 0.55}, {x + w + 1.5, groundY - h}}));
  p.setPen(Qt::NoPen);
  p.setBrush(wallEdge);
  p.drawRect(QRectF(x + w * 0.55, groundY - h * 0.55, w * 0.25, h * 0.55));
  p.setBrush(QColor(255, 244, 170));
  p.drawRect(QRectF(x + w * 0.15, groundY - h * 0.75, w * 0.25, h * 0.3));
}

// Three houses roofed in the palette's colours, right-aligned in the cell.
void drawVillage(QPainter& p, const Palette& palette) {
  const QColor wall(250, 247, 238);
  drawHouse(p, 38, 30, 9, 8, palette.light, palette.main, wall);
  drawHouse(p, 60, 30, 9, 10, palette.light, palette.main, wall);
  drawHouse(p, 49, 30, 10, 13, palette.main, palette.dark, wall);
}

// Merlons along the top edge of a wall `w` wide, as many as fit at about 3.5 pixels each.
void drawBattlements(QPainter& p, qreal x, qreal top, qreal w) {
  const int merlons = std::max(2, static_cast<int>(w / 3.5));
  const qreal step = w / (2 * merlons - 1);
  for (int i = 0; i < merlons; ++i) p.drawRect(QRectF(x + 2 * i * step, top - 2.5, step, 2.5));
}

// The curtain wall, two towers and the keep, each crowned with battlements.
void drawCastleWalls(QPainter& p) {
  const QColor stone(238, 232, 218);
  p.setPen(outline(QColor(110, 100, 86), 0.8));
  p.setBrush(stone);
  p.drawRect(QRectF(40, kCastleGround - 10, 28, 10));
  drawBattlements(p, 40, kCastleGround - 10, 28);
  p.setBrush(stone.darker(104));
  p.drawRect(QRectF(37, kCastleGround - 15, 8, 15));
  drawBattlements(p, 37, kCastleGround - 15, 8);
  p.drawRect(QRectF(63, kCastleGround - 15, 8, 15));
  drawBattlements(p, 63, kCastleGround - 15, 8);
  p.setBrush(stone);
  p.drawRect(QRectF(49, kCastleGround - 18, 10, 18));
  drawBattlements(p, 49, kCastleGround - 18, 10);
}

// The arched gate and the arrow slits, in the side's colours so the owner shows at a glance.
void drawCastleOpenings(QPainter& p, const Palette& side) {
  QPainterPath gate;
  gate.moveTo(51, kCastleGround);
  gate.lineTo(51, kCastleGround - 6);
  gate.arcTo(QRectF(51, kCastleGround - 9, 6, 6), 180, -180);
  gate.lineTo(57, kCastleGround);
  gate.closeSubpath();
  p.setPen(outline(side.dark, 0.8));
  p.setBrush(side.dark);
  p.drawPath(gate);
  p.setPen(Qt::NoPen);
  p.setBrush(side.main);
  p.drawRect(QRectF(40, kCastleGround - 12, 2, 4));
  p.drawRect(QRectF(66, kCastleGround - 12, 2, 4));
  p.drawRect(QRectF(53, kCastleGround - 15, 2, 4));
}

// A castle keep flanked by two towers, right-aligned in the cell, with the side's flag.
void drawCastle(QPainter& p, const Palette& side) {
  drawCastleWalls(p);
  drawCastleOpenings(p, side);
  drawFlag(p, QPointF(54, kCastleGround - 20.5), 8, side.main, side.dark);
}

// A fir tree of three tiers whose trunk stands at (x, groundY).
void drawTree(QPainter& p, qreal x, qreal groundY, qreal h, const QColor& leaf) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 82, 48));
  p.drawRect(QRectF(x - 1, groundY - h * 0.2, 2, h * 0.2));
  p.setPen(outline(leaf.darker(150), 0.7));
  for (int tier = 0; tier < 3; ++tier) {
    const qreal base = groundY - h * (0.18 + 0.24 * tier);
    const qreal half = h * (0.34 - 0.07 * tier);
    const qreal top = base - h * 0.36;
    p.setBrush(leaf.lighter(100 + 8 * tier));
    p.drawPolygon(polygon({{x - half, base}, {x, top}, {x + half, base}}));
  }
}

// A mountain peak with a shaded flank and a snow cap.
void drawPeak(QPainter& p, qreal left, qreal right, qreal top, qreal groundY, const QColor& rock) {
  const qreal mid = (left + right) / 2;
  p.setPen(outline(rock.darker(160), 0.8));
  p.setBrush(rock);
  p.drawPolygon(polygon({{left, groundY}, {mid, top}, {right, groundY}}));
  p.setPen(Qt::NoPen);
  p.setBrush(rock.darker(118));
  p.drawPolygon(polygon({{mid, top}, {right, groundY}, {mid + (right - mid) * 0.15, groundY}}));
  const qreal capDepth = (groundY - top) * 0.3;
  const qreal capHalf = (right - left) / 2 * 0.3;
  p.setBrush(QColor(252, 252, 255));
  p.setPen(outline(QColor(170, 176, 190), 0.6));
  p.drawPolygon(polygon({{mid, top},
                         {mid + capHalf, top + capDepth},
                         {mid + capHalf * 0.35, top + capDepth * 0.75},
                         {mid - capHalf * 0.2, top + capDepth * 1.05},
                         {mid - capHalf, top + capDepth}}));
}

}  // namespace

void paintHeadquarters(QPainter& p, const Palette& side) {
  paintSideBackground(p, side);
  drawGround(p, side.light);
  drawCastle(p, side);
  // A gold star on the banner wall marks the seat of command, which a town lacks.
  drawStar(p, QPointF(41, 9), 3.6, kGold, kGoldDark);
}

void paintTown(QPainter& p, const Palette& side) {
  paintSideBackground(p, side);
  drawGround(p, side.light);
  drawVillage(p, side);
  drawFlag(p, QPointF(54, 11), 8, side.main, side.dark);
}

void paintNeutralTown(QPainter& p) {
  paintSideBackground(p, kNeutral);
  drawGround(p, kNeutral.light);
  drawVillage(p, kNeutral);
  // An empty flagpole: the town waits for an owner.
  p.setPen(outline(QColor(120, 110, 90), 1.0));
  p.drawLine(QPointF(54, 11), QPointF(54, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawEllipse(QPointF(54, 2.6), 1.3, 1.3);
}

void paintForest(QPainter& p) {
  paintBackground(p, QColor(234, 248, 226), QColor(208, 234, 196), QColor(170, 206, 150));
  drawGround(p, QColor(178, 214, 150));
  const QColor leaf(66, 150, 70);
  // A few faint saplings behind the text keep the whole cell reading as forest.
  drawTree(p, 8, 31, 9, leaf.lighter(150));
  drawTree(p, 26, 31, 8, leaf.lighter(150));
  drawTree(p, 42, 31, 16, leaf.lighter(112));
  drawTree(p, 64, 31, 20, leaf);
  drawTree(p, 53, 31, 24, leaf.darker(108));
}

void paintMountain(QPainter& p) {
  paintBackground(p, QColor(244, 238, 228), QColor(226, 214, 196), QColor(196, 180, 156));
  drawGround(p, QColor(200, 184, 160));
  drawPeak(p, 2, 30, 20, 31, QColor(214, 204, 190));
  drawPeak(p, 34, 58, 10, 31, QColor(170, 154, 134));
  drawPeak(p, 46, 71, 3, 31, QColor(146, 128, 108));
}

}  // namespace cizhen::mediagen
