#include "tools/mediagen/UnitPictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>

namespace cizhen::mediagen {

namespace {

// The soldier stands on this row, centred on this column, clear of the word on the left.
constexpr qreal kFeet = 28;
constexpr qreal kCentreX = 61;

// Where the parts of a soldier of one grade go.
struct Figure {
  int grade;
  qreal scale;  // 0.78 for grade 0 up to 1.08 for grade 3
  qreal bodyH, bodyW, headR;
  qreal hip, shoulder, headY;
  qreal spearX, spearTop;
};

Figure figureOf(int grade) {
  Figure f{};
  f.grade = grade;
  f.scale = 0.78 + 0.1 * grade;
  const qreal legH = 7 * f.scale;
  f.bodyH = 10 * f.scale;
  f.bodyW = 10 * f.scale;
  f.headR = 3.4 * f.scale;
  f.hip = kFeet - legH;
  f.shoulder = f.hip - f.bodyH;
  f.headY = f.shoulder - f.headR - 0.3;
  f.spearX = kCentreX + f.bodyW / 2 + 2.2;
  // The tallest spear would poke out of the cell.
  f.spearTop = std::max<qreal>(1.5, f.headY - f.headR - 4 * f.scale);
  return f;
}

void drawShadow(QPainter& p, const Figure& f) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(QPointF(kCentreX, kFeet + 0.5), f.bodyW * 0.75, 1.4);
}

// The spear stands behind the right arm, so it is drawn before the body.
void drawSpear(QPainter& p, const Figure& f) {
  p.setPen(outline(QColor(110, 76, 40), 1.2));
  p.drawLine(QPointF(f.spearX, kFeet), QPointF(f.spearX, f.spearTop + 3));
  p.setPen(outline(kSteelDark, 0.6));
  p.setBrush(kSteel);
  p.drawPolygon(polygon({{f.spearX, f.spearTop}, {f.spearX + 1.6, f.spearTop + 3.5}, {f.spearX - 1.6, f.spearTop + 3.5}}));
}

void drawCape(QPainter& p, const Figure& f) {
  p.setPen(outline(kGoldDark, 0.7));
  p.setBrush(kGold);
  p.drawPolygon(polygon({{kCentreX - f.bodyW * 0.45, f.shoulder + 0.5},
                         {kCentreX + f.bodyW * 0.45, f.shoulder + 0.5},
                         {kCentreX + f.bodyW * 0.7, f.hip + 2},
                         {kCentreX - f.bodyW * 0.7, f.hip + 2}}));
}

// Legs, a tunic in the side's colour and a belt.
void drawBody(QPainter& p, const Palette& side, const Figure& f) {
  p.setPen(outline(side.dark, 2.0 * f.scale));
  p.drawLine(QPointF(kCentreX - f.bodyW * 0.22, f.hip), QPointF(kCentreX - f.bodyW * 0.28, kFeet - 0.5));
  p.drawLine(QPointF(kCentreX + f.bodyW * 0.22, f.hip), QPointF(kCentreX + f.bodyW * 0.28, kFeet - 0.5));
  QPainterPath tunic;
  tunic.moveTo(kCentreX - f.bodyW * 0.42, f.shoulder);
  tunic.lineTo(kCentreX + f.bodyW * 0.42, f.shoulder);
  tunic.lineTo(kCentreX + f.bodyW * 0.52, f.hip + 1);
  tunic.lineTo(kCentreX - f.bodyW * 0.52, f.hip + 1);
  tunic.closeSubpath();
  p.setPen(outline(side.dark, 0.9));
  p.setBrush(side.main);
  p.drawPath(tunic);
  p.setPen(outline(side.dark, 1.2));
  p.drawLine(QPointF(kCentreX - f.bodyW * 0.48, f.hip - 1), QPointF(kCentreX + f.bodyW * 0.48, f.hip - 1));
}

// The right hand grips the spear; the left hangs free.
void drawArms(QPainter& p, const Figure& f) {
  p.setPen(outline(kSkin.darker(130), 1.6 * f.scale));
  p.drawLine(QPointF(kCentreX + f.bodyW * 0.4, f.shoulder + 1), QPointF(f.spearX, f.shoulder + f.bodyH * 0.45));
  p.drawLine(QPointF(kCentreX - f.bodyW * 0.4, f.shoulder + 1), QPointF(kCentreX - f.bodyW * 0.62, f.shoulder + f.bodyH * 0.6));
}

// A rank stripe pointing up, centred on (cx, y): a dark stroke under a bright one.
void drawChevron(QPainter& p, qreal cx, qreal y, qreal halfWidth) {
  p.setPen(outline(kGoldDark, 2.1));
  p.drawPolyline(polygon({{cx - halfWidth, y + halfWidth * 0.7}, {cx, y}, {cx + halfWidth, y + halfWidth * 0.7}}));
  p.setPen(outline(kGold, 1.0));
  p.drawPolyline(polygon({{cx - halfWidth, y + halfWidth * 0.7}, {cx, y}, {cx + halfWidth, y + halfWidth * 0.7}}));
}

// One chevron on the chest per grade.
void drawChevrons(QPainter& p, const Figure& f) {
  for (int i = 0; i < f.grade; ++i) drawChevron(p, kCentreX, f.shoulder + 2.0 + i * 2.6 * f.scale, f.bodyW * 0.3);
}

void drawFace(QPainter& p, const Figure& f) {
  p.setPen(outline(kSkin.darker(150), 0.7));
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(kCentreX, f.headY), f.headR, f.headR);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(QPointF(kCentreX - f.headR * 0.35, f.headY + 0.2), 0.5, 0.6);
  p.drawEllipse(QPointF(kCentreX + f.headR * 0.35, f.headY + 0.2), 0.5, 0.6);
}

// A three-pointed crown whose base is centred on (cx, baseY), with a ruby in front.
void drawCrown(QPainter& p, qreal cx, qreal baseY, qreal w) {
  const qreal h = w * 0.7;
  p.setPen(outline(kGoldDark, 0.8));
  p.setBrush(kGold);
  p.drawPolygon(polygon({{cx - w / 2, baseY},
                         {cx - w / 2, baseY - h},
                         {cx - w / 4, baseY - h * 0.45},
                         {cx, baseY - h * 1.1},
                         {cx + w / 4, baseY - h * 0.45},
                         {cx + w / 2, baseY - h},
                         {cx + w / 2, baseY}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 30, 60));
  p.drawEllipse(QPointF(cx, baseY - h * 0.3), 1.0, 1.0);
}

// A round helmet in the side's colour.
void drawHelmet(QPainter& p, const Palette& side, const Figure& f) {
  QPainterPath helmet;
  helmet.moveTo(kCentreX - f.headR - 0.5, f.headY - f.headR * 0.15);
  helmet.arcTo(QRectF(kCentreX - f.headR - 0.5, f.headY - f.headR - 0.6, 2 * f.headR + 1, 2 * f.headR + 1), 180, -180);
  helmet.closeSubpath();
  p.setPen(outline(side.dark, 0.8));
  p.setBrush(side.main.lighter(115));
  p.drawPath(helmet);
}

// A golden plume curling back from the top of the helmet.
void drawPlume(QPainter& p, const Figure& f) {
  p.setPen(outline(kGoldDark, 0.6));
  p.setBrush(kGold);
  QPainterPath plume;
  const QPointF tip(kCentreX, f.headY - f.headR - 0.5);
  plume.moveTo(tip);
  plume.cubicTo(tip + QPointF(-1, -4), tip + QPointF(-5, -4), tip + QPointF(-6, -1));
  plume.cubicTo(tip + QPointF(-4, -2), tip + QPointF(-2, -1.5), tip);
  p.drawPath(plume);
}

// What the soldier wears on the head tells the grade from afar: a crown for the highest, a
// plumed helmet below it, a plain helmet for the rest.
void drawHeadgear(QPainter& p, const Palette& side, const Figure& f) {
  if (f.grade >= 3) {
    drawCrown(p, kCentreX, f.headY - f.headR * 0.45, f.headR * 2.2);
    return;
  }
  drawHelmet(p, side, f);
  if (f.grade >= 2) drawPlume(p, f);
}

// Back to front, so nearer parts cover farther ones.
void drawSoldier(QPainter& p, const Palette& side, int grade) {
  const Figure f = figureOf(grade);
  drawShadow(p, f);
  drawSpear(p, f);
  if (grade >= 3) drawCape(p, f);
  drawBody(p, side, f);
  drawArms(p, f);
  drawChevrons(p, f);
  drawFace(p, f);
  drawHeadgear(p, side, f);
}

// Small grade pips under the bar row, on the left, so the grade can be read even when a long
// word hides part of the figure.
void drawGradePips(QPainter& p, const Palette& side, int grade) {
  for (int i = 0; i <= grade; ++i) {
    p.setPen(outline(grade == 3 ? kGoldDark : side.dark, 0.6));
    p.setBrush(grade == 3 ? kGold : side.main);
    p.drawEllipse(QPointF(5.5 + i * 5, 32.5), 1.6, 1.6);
  }
}

// The side's colour deepens towards the figure, leaving the word's corner pale.
void drawGlow(QPainter& p, const Palette& side) {
  QColor clear = side.light;
  clear.setAlpha(0);
  QLinearGradient glow(38, 0, kCellWidth, 0);
  glow.setColorAt(0.0, clear);
  glow.setColorAt(1.0, side.light);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawRect(QRectF(38, 1, kCellWidth - 39, kCellHeight - 2));
}

// Gold and orange, a white inner line and corner brackets: the chosen cell must stand out
// from every site and unit around it.
void drawSelectionFrame(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 140, 0), 2.0));
  p.drawRect(QRectF(1, 1, kCellWidth - 2, kCellHeight - 2));
  p.setPen(QPen(QColor(255, 255, 255), 1.0));
  p.drawRect(QRectF(2.5, 2.5, kCellWidth - 5, kCellHeight - 5));
  p.setPen(outline(QColor(200, 70, 0), 2.0));
  const qreal l = 3, t = 3, r = kCellWidth - 3, b = kCellHeight - 3, arm = 7;
  p.drawPolyline(polygon({{l, t + arm}, {l, t}, {l + arm, t}}));
  p.drawPolyline(polygon({{r - arm, t}, {r, t}, {r, t + arm}}));
  p.drawPolyline(polygon({{l, b - arm}, {l, b}, {l + arm, b}}));
  p.drawPolyline(polygon({{r - arm, b}, {r, b}, {r, b - arm}}));
}

}  // namespace

void paintSoldier(QPainter& p, const Palette& side, int grade) {
  paintSideBackground(p, side);
  drawGlow(p, side);
  drawSoldier(p, side, grade);
  drawGradePips(p, side, grade);
}

void paintSelection(QPainter& p) {
  paintBackground(p, QColor(255, 252, 200), QColor(255, 236, 140), QColor(230, 150, 0));
  drawSelectionFrame(p);
  // A bright star on the right, where a unit's figure stands.
  drawStar(p, QPointF(60, 14), 8, QColor(255, 255, 255), QColor(230, 120, 0));
  drawStar(p, QPointF(60, 14), 4.5, kGold, kGoldDark);
}

}  // namespace cizhen::mediagen
