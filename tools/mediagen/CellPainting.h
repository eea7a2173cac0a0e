#pragma once
// What every board picture shares: the cell's size, the sides' colours and the small shapes
// that sites and units are both drawn with.
//
// The game writes a unit's word in the top-left corner of its cell and draws the health and
// level bars on row 29, so figures stand on the right and everything behind the text stays
// light.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <initializer_list>
#include <numbers>

namespace cizhen::mediagen {

inline constexpr double kPi = std::numbers::pi;

inline constexpr int kCellWidth = 72;
inline constexpr int kCellHeight = 35;

struct Palette {
  QColor pale;   // cell background
  QColor light;  // secondary fills
  QColor main;   // the side's colour
  QColor dark;   // outlines and shading
};

inline const Palette kRed{QColor(255, 232, 230), QColor(246, 178, 170), QColor(212, 38, 32), QColor(120, 16, 14)};
inline const Palette kBlue{QColor(228, 238, 255), QColor(166, 194, 244), QColor(30, 86, 210), QColor(14, 40, 116)};
inline const Palette kNeutral{QColor(246, 242, 222), QColor(226, 214, 160), QColor(150, 146, 132), QColor(88, 84, 74)};

inline const QColor kGold(242, 190, 30);
inline const QColor kGoldDark(150, 104, 10);
inline const QColor kSkin(246, 204, 160);
inline const QColor kSteel(170, 178, 190);
inline const QColor kSteelDark(70, 76, 88);

// A pen with round joins and caps: at this size square corners look ragged.
QPen outline(const QColor& color, qreal width = 1.0);

QPolygonF polygon(std::initializer_list<QPointF> points);

// A soft vertical wash from `top` to `bottom`, with a thin frame so neighbouring cells stay
// apart on the board.
void paintBackground(QPainter& p, const QColor& top, const QColor& bottom, const QColor& frame);
// The wash in a side's own colours.
void paintSideBackground(QPainter& p, const Palette& side);

// A ground strip along the bottom edge, below the bar row.
void drawGround(QPainter& p, const QColor& color);

// A five-pointed star centred on `centre`.
void drawStar(QPainter& p, QPointF centre, qreal outer, const QColor& fill, const QColor& edge);

// A pennant on a pole whose foot is at `foot`.
void drawFlag(QPainter& p, QPointF foot, qreal height, const QColor& cloth, const QColor& edge);

}  // namespace cizhen::mediagen
