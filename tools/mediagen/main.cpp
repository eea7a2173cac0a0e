// cizhen-mediagen: paints the board pictures and synthesizes the sound
// effects the game loads at run time.
//
//   cizhen-mediagen <output-directory>
//
// Everything is drawn and synthesized here from scratch, with no fonts, no
// random seeds and no clocks involved, so every run writes the same bytes.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

// One board cell. The game writes the unit's word in the top-left corner and
// draws the health and level bars on row 29, so figures live on the right
// and everything behind the text stays light.
constexpr int kCellWidth = 72;
constexpr int kCellHeight = 35;

struct Palette {
    QColor pale;   // cell background
    QColor light;  // secondary fills
    QColor main;   // the side's colour
    QColor dark;   // outlines and shading
};

const Palette kRed{QColor(255, 232, 230), QColor(246, 178, 170), QColor(212, 38, 32),
                   QColor(120, 16, 14)};
const Palette kBlue{QColor(228, 238, 255), QColor(166, 194, 244), QColor(30, 86, 210),
                    QColor(14, 40, 116)};
const Palette kNeutral{QColor(246, 242, 222), QColor(226, 214, 160), QColor(150, 146, 132),
                       QColor(88, 84, 74)};

const QColor kGold(242, 190, 30);
const QColor kGoldDark(150, 104, 10);
const QColor kSkin(246, 204, 160);
const QColor kSteel(170, 178, 190);
const QColor kSteelDark(70, 76, 88);

using Painter = std::function<void(QPainter &)>;

QPen outline(const QColor &color, qreal width = 1.0)
{
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// A soft vertical wash from the pale colour to a slightly deeper one, with a
// thin frame so neighbouring cells stay apart.
void paintBackground(QPainter &p, const QColor &top, const QColor &bottom, const QColor &frame)
{
    QLinearGradient wash(0, 0, 0, kCellHeight);
    wash.setColorAt(0.0, top);
    wash.setColorAt(1.0, bottom);
    p.fillRect(QRectF(0, 0, kCellWidth, kCellHeight), wash);
    p.setPen(QPen(frame, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kCellWidth - 1, kCellHeight - 1));
}

void paintSideBackground(QPainter &p, const Palette &side)
{
    paintBackground(p, side.pale, side.pale.darker(106), side.light);
}

// A five-pointed star centred on c.
void drawStar(QPainter &p, QPointF c, qreal outer, const QColor &fill, const QColor &edge)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? outer : outer * 0.45;
        const qreal a = -kPi / 2 + i * kPi / 5;
        star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.setPen(outline(edge, 0.6));
    p.setBrush(fill);
    p.drawPolygon(star);
}

// A pennant on a pole whose foot is at `foot`.
void drawFlag(QPainter &p, QPointF foot, qreal height, const QColor &cloth, const QColor &edge)
{
    const QPointF top(foot.x(), foot.y() - height);
    p.setPen(outline(QColor(90, 70, 50), 1.2));
    p.drawLine(foot, top);
    QPainterPath cloth_path;
    cloth_path.moveTo(top);
    cloth_path.cubicTo(top + QPointF(4, -1.5), top + QPointF(7, 1.5), top + QPointF(11, 0.5));
    cloth_path.lineTo(top + QPointF(9, 3.5));
    cloth_path.lineTo(top + QPointF(11, 6.5));
    cloth_path.cubicTo(top + QPointF(7, 7.5), top + QPointF(4, 4.5), top + QPointF(0, 6.5));
    cloth_path.closeSubpath();
    p.setPen(outline(edge, 0.8));
    p.setBrush(cloth);
    p.drawPath(cloth_path);
}

// A small house: walls from (x, groundY - h) with a pitched roof on top.
void drawHouse(QPainter &p, qreal x, qreal groundY, qreal w, qreal h, const QColor &roof,
               const QColor &roofEdge, const QColor &wall)
{
    const QColor wallEdge = wall.darker(150);
    p.setPen(outline(wallEdge, 0.8));
    p.setBrush(wall);
    p.drawRect(QRectF(x, groundY - h, w, h));
    p.setPen(outline(roofEdge, 0.8));
    p.setBrush(roof);
    p.drawPolygon(polygon({{x - 1.5, groundY - h}, {x + w / 2, groundY - h - w * 0.55},
                           {x + w + 1.5, groundY - h}}));
    // door and window
    p.setPen(Qt::NoPen);
    p.setBrush(wallEdge);
    p.drawRect(QRectF(x + w * 0.55, groundY - h * 0.55, w * 0.25, h * 0.55));
    p.setBrush(QColor(255, 244, 170));
    p.drawRect(QRectF(x + w * 0.15, groundY - h * 0.75, w * 0.25, h * 0.3));
}

// Ground strip along the bottom edge, below the bar row.
void drawGround(QPainter &p, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(1, 31, kCellWidth - 2, 3));
}

// A castle keep flanked by two towers, right-aligned in the cell.
void drawCastle(QPainter &p, const Palette &side)
{
    const QColor stone(238, 232, 218);
    const QColor stoneEdge(110, 100, 86);
    const qreal ground = 30;

    auto battlements = [&](qreal x, qreal top, qreal w) {
        const int merlons = std::max(2, int(w / 3.5));
        const qreal step = w / (2 * merlons - 1);
        for (int i = 0; i < merlons; ++i)
            p.drawRect(QRectF(x + 2 * i * step, top - 2.5, step, 2.5));
    };

    p.setPen(outline(stoneEdge, 0.8));
    p.setBrush(stone);
    // curtain wall
    p.drawRect(QRectF(40, ground - 10, 28, 10));
    battlements(40, ground - 10, 28);
    // towers
    p.setBrush(stone.darker(104));
    p.drawRect(QRectF(37, ground - 15, 8, 15));
    battlements(37, ground - 15, 8);
    p.drawRect(QRectF(63, ground - 15, 8, 15));
    battlements(63, ground - 15, 8);
    // keep
    p.setBrush(stone);
    p.drawRect(QRectF(49, ground - 18, 10, 18));
    battlements(49, ground - 18, 10);
    // gate
    QPainterPath gate;
    gate.moveTo(51, ground);
    gate.lineTo(51, ground - 6);
    gate.arcTo(QRectF(51, ground - 9, 6, 6), 180, -180);
    gate.lineTo(57, ground);
    gate.closeSubpath();
    p.setPen(outline(side.dark, 0.8));
    p.setBrush(side.dark);
    p.drawPath(gate);
    // arrow slits in the side colour
    p.setPen(Qt::NoPen);
    p.setBrush(side.main);
    p.drawRect(QRectF(40, ground - 12, 2, 4));
    p.drawRect(QRectF(66, ground - 12, 2, 4));
    p.drawRect(QRectF(53, ground - 15, 2, 4));

    drawFlag(p, QPointF(54, ground - 20.5), 8, side.main, side.dark);
}

// A fir tree whose trunk stands at (x, groundY).
void drawTree(QPainter &p, qreal x, qreal groundY, qreal h, const QColor &leaf)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 82, 48));
    p.drawRect(QRectF(x - 1, groundY - h * 0.2, 2, h * 0.2));
    const QColor edge = leaf.darker(150);
    p.setPen(outline(edge, 0.7));
    for (int tier = 0; tier < 3; ++tier) {
        const qreal base = groundY - h * (0.18 + 0.24 * tier);
        const qreal half = h * (0.34 - 0.07 * tier);
        const qreal top = base - h * 0.36;
        p.setBrush(leaf.lighter(100 + 8 * tier));
        p.drawPolygon(polygon({{x - half, base}, {x, top}, {x + half, base}}));
    }
}

// A mountain peak with a snow cap.
void drawPeak(QPainter &p, qreal left, qreal right, qreal top, qreal groundY, const QColor &rock)
{
    const qreal mid = (left + right) / 2;
    p.setPen(outline(rock.darker(160), 0.8));
    p.setBrush(rock);
    p.drawPolygon(polygon({{left, groundY}, {mid, top}, {right, groundY}}));
    // shaded flank
    p.setPen(Qt::NoPen);
    p.setBrush(rock.darker(118));
    p.drawPolygon(polygon({{mid, top}, {right, groundY}, {mid + (right - mid) * 0.15, groundY}}));
    // snow cap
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

// A chevron (rank stripe) pointing up, centred on (cx, y).
void drawChevron(QPainter &p, qreal cx, qreal y, qreal halfWidth)
{
    p.setPen(outline(kGoldDark, 2.1));
    p.drawPolyline(polygon({{cx - halfWidth, y + halfWidth * 0.7}, {cx, y},
                            {cx + halfWidth, y + halfWidth * 0.7}}));
    p.setPen(outline(kGold, 1.0));
    p.drawPolyline(polygon({{cx - halfWidth, y + halfWidth * 0.7}, {cx, y},
                            {cx + halfWidth, y + halfWidth * 0.7}}));
}

// A three-pointed crown whose base is centred on (cx, baseY).
void drawCrown(QPainter &p, qreal cx, qreal baseY, qreal w)
{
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

// The soldier figure. Higher grades stand taller, wear more chevrons, gain a
// plume (grade 2) and finally a crown and a golden cape (grade 3).
void drawSoldier(QPainter &p, const Palette &side, int grade)
{
    const qreal scale = 0.78 + 0.1 * grade;  // 0.78 .. 1.08
    const qreal feet = 28;
    const qreal cx = 61;

    const qreal legH = 7 * scale;
    const qreal bodyH = 10 * scale;
    const qreal bodyW = 10 * scale;
    const qreal headR = 3.4 * scale;
    const qreal hip = feet - legH;
    const qreal shoulder = hip - bodyH;
    const qreal headY = shoulder - headR - 0.3;

    // ground shadow
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(cx, feet + 0.5), bodyW * 0.75, 1.4);

    // spear behind the right arm
    const qreal spearX = cx + bodyW / 2 + 2.2;
    const qreal spearTop = std::max<qreal>(1.5, headY - headR - 4 * scale);
    p.setPen(outline(QColor(110, 76, 40), 1.2));
    p.drawLine(QPointF(spearX, feet), QPointF(spearX, spearTop + 3));
    p.setPen(outline(kSteelDark, 0.6));
    p.setBrush(kSteel);
    p.drawPolygon(polygon({{spearX, spearTop}, {spearX + 1.6, spearTop + 3.5},
                           {spearX - 1.6, spearTop + 3.5}}));

    // golden cape for the highest grade
    if (grade >= 3) {
        p.setPen(outline(kGoldDark, 0.7));
        p.setBrush(kGold);
        p.drawPolygon(polygon({{cx - bodyW * 0.45, shoulder + 0.5},
                               {cx + bodyW * 0.45, shoulder + 0.5},
                               {cx + bodyW * 0.7, hip + 2},
                               {cx - bodyW * 0.7, hip + 2}}));
    }

    // legs
    p.setPen(outline(side.dark, 2.0 * scale));
    p.drawLine(QPointF(cx - bodyW * 0.22, hip), QPointF(cx - bodyW * 0.28, feet - 0.5));
    p.drawLine(QPointF(cx + bodyW * 0.22, hip), QPointF(cx + bodyW * 0.28, feet - 0.5));

    // tunic
    QPainterPath tunic;
    tunic.moveTo(cx - bodyW * 0.42, shoulder);
    tunic.lineTo(cx + bodyW * 0.42, shoulder);
    tunic.lineTo(cx + bodyW * 0.52, hip + 1);
    tunic.lineTo(cx - bodyW * 0.52, hip + 1);
    tunic.closeSubpath();
    p.setPen(outline(side.dark, 0.9));
    p.setBrush(side.main);
    p.drawPath(tunic);
    // belt
    p.setPen(outline(side.dark, 1.2));
    p.drawLine(QPointF(cx - bodyW * 0.48, hip - 1), QPointF(cx + bodyW * 0.48, hip - 1));

    // arms: the right hand grips the spear
    p.setPen(outline(kSkin.darker(130), 1.6 * scale));
    p.drawLine(QPointF(cx + bodyW * 0.4, shoulder + 1), QPointF(spearX, shoulder + bodyH * 0.45));
    p.drawLine(QPointF(cx - bodyW * 0.4, shoulder + 1),
               QPointF(cx - bodyW * 0.62, shoulder + bodyH * 0.6));

    // rank chevrons on the chest, one per grade
    for (int i = 0; i < grade; ++i)
        drawChevron(p, cx, shoulder + 2.0 + i * 2.6 * scale, bodyW * 0.3);

    // head
    p.setPen(outline(kSkin.darker(150), 0.7));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(cx, headY), headR, headR);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(cx - headR * 0.35, headY + 0.2), 0.5, 0.6);
    p.drawEllipse(QPointF(cx + headR * 0.35, headY + 0.2), 0.5, 0.6);

    if (grade >= 3) {
        drawCrown(p, cx, headY - headR * 0.45, headR * 2.2);
        return;
    }
    // helmet in the side colour
    QPainterPath helmet;
    helmet.moveTo(cx - headR - 0.5, headY - headR * 0.15);
    helmet.arcTo(QRectF(cx - headR - 0.5, headY - headR - 0.6, 2 * headR + 1, 2 * headR + 1), 180,
                 -180);
    helmet.closeSubpath();
    p.setPen(outline(side.dark, 0.8));
    p.setBrush(side.main.lighter(115));
    p.drawPath(helmet);
    if (grade >= 2) {
        // plume
        p.setPen(outline(kGoldDark, 0.6));
        p.setBrush(kGold);
        QPainterPath plume;
        const QPointF tip(cx, headY - headR - 0.5);
        plume.moveTo(tip);
        plume.cubicTo(tip + QPointF(-1, -4), tip + QPointF(-5, -4), tip + QPointF(-6, -1));
        plume.cubicTo(tip + QPointF(-4, -2), tip + QPointF(-2, -1.5), tip);
        p.drawPath(plume);
    }
}

// Small grade pips under the bar row, on the left, so the grade can be read
// even when the figure is partly hidden by a long word.
void drawGradePips(QPainter &p, const Palette &side, int grade)
{
    for (int i = 0; i <= grade; ++i) {
        p.setPen(outline(grade == 3 ? kGoldDark : side.dark, 0.6));
        p.setBrush(grade == 3 ? kGold : side.main);
        p.drawEllipse(QPointF(5.5 + i * 5, 32.5), 1.6, 1.6);
    }
}

// --- one function per picture ------------------------------------------------

void paintHeadquarters(QPainter &p, const Palette &side)
{
    paintSideBackground(p, side);
    drawGround(p, side.light);
    drawCastle(p, side);
    // a gold star on the banner wall marks the seat of command
    drawStar(p, QPointF(41, 9), 3.6, kGold, kGoldDark);
}

// Three houses roofed in the palette's colours, right-aligned in the cell.
void drawVillage(QPainter &p, const Palette &palette)
{
    const QColor wall(250, 247, 238);
    drawHouse(p, 38, 30, 9, 8, palette.light, palette.main, wall);
    drawHouse(p, 60, 30, 9, 10, palette.light, palette.main, wall);
    drawHouse(p, 49, 30, 10, 13, palette.main, palette.dark, wall);
}

void paintTown(QPainter &p, const Palette &side)
{
    paintSideBackground(p, side);
    drawGround(p, side.light);
    drawVillage(p, side);
    drawFlag(p, QPointF(54, 11), 8, side.main, side.dark);
}

void paintNeutralTown(QPainter &p)
{
    paintSideBackground(p, kNeutral);
    drawGround(p, kNeutral.light);
    drawVillage(p, kNeutral);
    // an empty flagpole: the town waits for an owner
    p.setPen(outline(QColor(120, 110, 90), 1.0));
    p.drawLine(QPointF(54, 11), QPointF(54, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(54, 2.6), 1.3, 1.3);
}

void paintForest(QPainter &p)
{
    paintBackground(p, QColor(234, 248, 226), QColor(208, 234, 196), QColor(170, 206, 150));
    drawGround(p, QColor(178, 214, 150));
    const QColor leaf(66, 150, 70);
    // a few faint saplings behind the text keep the whole cell reading as forest
    drawTree(p, 8, 31, 9, leaf.lighter(150));
    drawTree(p, 26, 31, 8, leaf.lighter(150));
    drawTree(p, 42, 31, 16, leaf.lighter(112));
    drawTree(p, 64, 31, 20, leaf);
    drawTree(p, 53, 31, 24, leaf.darker(108));
}

void paintMountain(QPainter &p)
{
    paintBackground(p, QColor(244, 238, 228), QColor(226, 214, 196), QColor(196, 180, 156));
    drawGround(p, QColor(200, 184, 160));
    drawPeak(p, 2, 30, 20, 31, QColor(214, 204, 190));
    drawPeak(p, 34, 58, 10, 31, QColor(170, 154, 134));
    drawPeak(p, 46, 71, 3, 31, QColor(146, 128, 108));
}

void paintSoldier(QPainter &p, const Palette &side, int grade)
{
    paintSideBackground(p, side);
    // the side colour deepens towards the figure
    QColor clear = side.light;
    clear.setAlpha(0);
    QLinearGradient glow(38, 0, kCellWidth, 0);
    glow.setColorAt(0.0, clear);
    glow.setColorAt(1.0, side.light);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(QRectF(38, 1, kCellWidth - 39, kCellHeight - 2));
    drawSoldier(p, side, grade);
    drawGradePips(p, side, grade);
}

void paintSelection(QPainter &p)
{
    paintBackground(p, QColor(255, 252, 200), QColor(255, 236, 140), QColor(230, 150, 0));
    // a double frame in gold and orange
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 140, 0), 2.0));
    p.drawRect(QRectF(1, 1, kCellWidth - 2, kCellHeight - 2));
    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    p.drawRect(QRectF(2.5, 2.5, kCellWidth - 5, kCellHeight - 5));
    // corner brackets
    p.setPen(outline(QColor(200, 70, 0), 2.0));
    const qreal l = 3, t = 3, r = kCellWidth - 3, b = kCellHeight - 3, arm = 7;
    p.drawPolyline(polygon({{l, t + arm}, {l, t}, {l + arm, t}}));
    p.drawPolyline(polygon({{r - arm, t}, {r, t}, {r, t + arm}}));
    p.drawPolyline(polygon({{l, b - arm}, {l, b}, {l + arm, b}}));
    p.drawPolyline(polygon({{r - arm, b}, {r, b}, {r, b - arm}}));
    // a bright star on the right marks the chosen unit
    drawStar(p, QPointF(60, 14), 8, QColor(255, 255, 255), QColor(230, 120, 0));
    drawStar(p, QPointF(60, 14), 4.5, kGold, kGoldDark);
}

bool savePicture(const QDir &dir, const QString &name, const Painter &paint)
{
    QImage image(kCellWidth, kCellHeight, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        paint(p);
    }
    const QString path = dir.filePath(name);
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "cizhen-mediagen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePictures(const QDir &dir)
{
    struct Entry {
        QString name;
        Painter paint;
    };
    std::vector<Entry> entries = {
        {QStringLiteral("Bitmap1.bmp"), [](QPainter &p) { paintHeadquarters(p, kRed); }},
        {QStringLiteral("Bitmap2.bmp"), [](QPainter &p) { paintTown(p, kRed); }},
        {QStringLiteral("Bitmap3.bmp"), [](QPainter &p) { paintHeadquarters(p, kBlue); }},
        {QStringLiteral("Bitmap4.bmp"), [](QPainter &p) { paintTown(p, kBlue); }},
        {QStringLiteral("Bitmap5.bmp"), paintNeutralTown},
        {QStringLiteral("Bitmap7.bmp"), paintForest},
        {QStringLiteral("Bitmap8.bmp"), paintMountain},
        {QStringLiteral("Bitmap624.bmp"), paintSelection},
    };
    // soldiers: 61g for red, 62g for blue, g being the grade 0..3
    for (int grade = 0; grade < 4; ++grade) {
        entries.push_back({QStringLiteral("Bitmap%1.bmp").arg(610 + grade),
                           [grade](QPainter &p) { paintSoldier(p, kRed, grade); }});
        entries.push_back({QStringLiteral("Bitmap%1.bmp").arg(620 + grade),
                           [grade](QPainter &p) { paintSoldier(p, kBlue, grade); }});
    }

    bool ok = true;
    for (const Entry &e : entries)
        ok = savePicture(dir, e.name, e.paint) && ok;
    return ok;
}

// ---------------------------------------------------------------------------
// Sounds
// ---------------------------------------------------------------------------

constexpr int kSampleRate = 22050;

// A mono mixing buffer in floating point; voices are added into it and the
// whole thing is normalised and quantised to 16 bits at the end.
class Track {
public:
    explicit Track(double seconds) : samples_(std::size_t(seconds * kSampleRate), 0.0) {}

    enum class Wave { Sine, Square, Triangle };

    // A tone that glides from f0 to f1 with an attack/exponential-decay envelope.
    void tone(double start, double length, double f0, double f1, double amp, Wave wave,
              double decay = 4.0, double attack = 0.005)
    {
        double phase = 0.0;
        const std::size_t first = std::size_t(start * kSampleRate);
        const std::size_t count = std::size_t(length * kSampleRate);
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const double t = double(i) / kSampleRate;
            const double u = t / length;
            const double f = f0 * std::pow(f1 / f0, u);
            phase += 2.0 * kPi * f / kSampleRate;
            double v = 0.0;
            switch (wave) {
            case Wave::Sine:
                v = std::sin(phase);
                break;
            case Wave::Square:
                // a softened square: odd harmonics up to the 7th
                v = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 +
                    std::sin(7 * phase) / 7;
                v *= 0.8;
                break;
            case Wave::Triangle:
                v = 2.0 / kPi * std::asin(std::sin(phase));
                break;
            }
            samples_[first + i] += amp * envelope(t, length, attack, decay) * v;
        }
    }

    // Filtered noise from a fixed linear congruential generator; `smooth`
    // close to 1 gives a dull thud, close to 0 a bright hiss.
    void noise(double start, double length, double amp, double smooth, double decay)
    {
        std::uint32_t state = 0x2080u;
        double low = 0.0;
        const std::size_t first = std::size_t(start * kSampleRate);
        const std::size_t count = std::size_t(length * kSampleRate);
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            state = state * 1664525u + 1013904223u;
            const double white = double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
            low = smooth * low + (1.0 - smooth) * white;
            const double t = double(i) / kSampleRate;
            samples_[first + i] += amp * envelope(t, length, 0.001, decay) * low;
        }
    }

    // Scales the mix to the given peak and returns 16-bit samples.
    std::vector<std::int16_t> render(double peak = 0.85) const
    {
        double max = 0.0;
        for (double s : samples_)
            max = std::max(max, std::abs(s));
        const double gain = max > 0.0 ? peak / max : 0.0;
        std::vector<std::int16_t> out;
        out.reserve(samples_.size());
        const std::size_t fade = kSampleRate / 200;  // 5 ms fade-out avoids a click
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            double v = samples_[i] * gain;
            const std::size_t left = samples_.size() - i;
            if (left < fade)
                v *= double(left) / fade;
            out.push_back(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)));
        }
        return out;
    }

private:
    static double envelope(double t, double length, double attack, double decay)
    {
        const double rise = t < attack ? t / attack : 1.0;
        const double fall = std::exp(-decay * t / length);
        const double tail = std::min(1.0, (length - t) / 0.01);  // 10 ms release
        return rise * fall * std::max(0.0, tail);
    }

    std::vector<double> samples_;
};

double note(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Semitone offsets from A4 for the notes used below.
constexpr int C4 = -9, E4 = -5, G4 = -2, A4 = 0, B4 = 2;
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19;

Track newGameSound()
{
    Track t(0.8);
    const int melody[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.12;
        const double len = i == 3 ? 0.8 - start : 0.16;
        t.tone(start, len, note(melody[i]), note(melody[i]), 0.5, Track::Wave::Square,
               i == 3 ? 3.0 : 2.0);
        t.tone(start, len, note(melody[i] + 12), note(melody[i] + 12), 0.15, Track::Wave::Sine,
               4.0);
    }
    t.tone(0.36, 0.44, note(E5), note(E5), 0.25, Track::Wave::Triangle, 3.0);
    t.tone(0.36, 0.44, note(G4), note(G4), 0.25, Track::Wave::Triangle, 3.0);
    return t;
}

Track putStoneSound()
{
    Track t(0.15);
    t.tone(0.0, 0.15, 220.0, 90.0, 1.0, Track::Wave::Sine, 7.0, 0.001);
    t.noise(0.0, 0.03, 0.6, 0.35, 6.0);
    return t;
}

Track goodbyeSound()
{
    Track t(0.5);
    t.tone(0.0, 0.5, 660.0, 130.0, 0.7, Track::Wave::Triangle, 2.5);
    t.tone(0.0, 0.5, 990.0, 195.0, 0.2, Track::Wave::Sine, 3.5);
    t.noise(0.0, 0.5, 0.12, 0.9, 3.0);
    return t;
}

Track clashSound()
{
    Track t(0.25);
    // inharmonic partials ring like struck metal
    const double partials[] = {1180.0, 2030.0, 3170.0, 4410.0};
    const double amps[] = {0.5, 0.4, 0.3, 0.2};
    for (int i = 0; i < 4; ++i)
        t.tone(0.0, 0.25, partials[i], partials[i] * 0.985, amps[i], Track::Wave::Sine,
               5.0 + 2.0 * i, 0.0008);
    t.noise(0.0, 0.06, 0.9, 0.05, 5.0);
    return t;
}

// Triumphant: a major fanfare ending on a full C major chord.
Track blackWinSound()
{
    Track t(1.5);
    const int melody[] = {G4, C5, E5, G5, E5, G5};
    const double starts[] = {0.0, 0.12, 0.24, 0.36, 0.56, 0.68};
    for (int i = 0; i < 6; ++i)
        t.tone(starts[i], 0.2, note(melody[i]), note(melody[i]), 0.45, Track::Wave::Square, 2.0);
    const int chord[] = {C5, E5, G5, C6, E6};
    for (int n : chord)
        t.tone(0.82, 0.68, note(n), note(n), 0.22, Track::Wave::Square, 2.2);
    t.tone(0.82, 0.68, note(C4), note(C4), 0.35, Track::Wave::Triangle, 2.0);
    return t;
}

// The other ending: a gentler minor phrase that settles on A minor.
Track whiteWinSound()
{
    Track t(1.5);
    const int melody[] = {E5, D5, C5, B4, C5, A4};
    const double starts[] = {0.0, 0.18, 0.36, 0.54, 0.72, 0.9};
    for (int i = 0; i < 6; ++i) {
        const double len = i == 5 ? 0.6 : 0.24;
        t.tone(starts[i], len, note(melody[i]), note(melody[i]), 0.5, Track::Wave::Triangle,
               i == 5 ? 2.5 : 1.5, 0.02);
    }
    const int chord[] = {A4, C5, E5};
    for (int n : chord)
        t.tone(0.9, 0.6, note(n - 12), note(n - 12), 0.18, Track::Wave::Sine, 2.0, 0.03);
    t.tone(0.0, 0.9, note(E4 - 12), note(E4 - 12), 0.15, Track::Wave::Sine, 1.0, 0.05);
    // a soft upper echo so the two endings never sound alike
    t.tone(0.9, 0.6, note(A5), note(A5), 0.08, Track::Wave::Sine, 3.0, 0.03);
    return t;
}

void putLe16(std::vector<char> &out, std::uint16_t v)
{
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void putLe32(std::vector<char> &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

void putTag(std::vector<char> &out, const char *tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// Writes a canonical 44-byte-header PCM WAVE file: 16-bit, mono.
bool saveWave(const QDir &dir, const QString &name, const Track &track)
{
    const std::vector<std::int16_t> pcm = track.render();
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    putLe32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe32(out, 16);                  // fmt chunk size
    putLe16(out, 1);                   // PCM
    putLe16(out, 1);                   // mono
    putLe32(out, kSampleRate);         // sample rate
    putLe32(out, kSampleRate * 2);     // byte rate
    putLe16(out, 2);                   // block align
    putLe16(out, 16);                  // bits per sample
    putTag(out, "data");
    putLe32(out, dataBytes);
    for (std::int16_t s : pcm)
        putLe16(out, std::uint16_t(s));

    const QString path = dir.filePath(name);
    QSaveFile file(path);
    const qint64 size = qint64(out.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(out.data(), size) != size || !file.commit()) {
        std::fprintf(stderr, "cizhen-mediagen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeSounds(const QDir &dir)
{
    bool ok = true;
    ok = saveWave(dir, QStringLiteral("newgame.wav"), newGameSound()) && ok;
    ok = saveWave(dir, QStringLiteral("putstone.wav"), putStoneSound()) && ok;
    ok = saveWave(dir, QStringLiteral("goodbye.wav"), goodbyeSound()) && ok;
    ok = saveWave(dir, QStringLiteral("white4.wav"), clashSound()) && ok;
    ok = saveWave(dir, QStringLiteral("blackwin.wav"), blackWinSound()) && ok;
    ok = saveWave(dir, QStringLiteral("whitewin.wav"), whiteWinSound()) && ok;
    return ok;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: cizhen-mediagen <output-directory>\n");
        return 2;
    }
    QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cizhen-mediagen: cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const bool pictures = writePictures(dir);
    const bool sounds = writeSounds(dir);
    return pictures && sounds ? 0 : 1;
}
