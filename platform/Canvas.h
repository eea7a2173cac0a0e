#pragma once
// The battle window's canvas: a persistent picture that the window shows, with the drawing
// state that the board routines rely on. The state belongs to the canvas, not to the caller:
// a routine that sets the pen leaves it set for the next one, as the board code expects.
//
// Pixel rules, the ones the board layout was measured with:
// - lineTo draws from the pen position up to, not including, the end point;
// - rectangle(l, t, r, b) paints columns l..r-1 and rows t..b-1: the right and bottom edges
//   are not painted;
// - a pen of width w > 1 is a w-pixel square dragged along the line, centred as
//   rows y - w/2 .. y - w/2 + w - 1 for a horizontal line (columns likewise for a vertical one);
// - not-xor mode turns each painted pixel into NOT(pen XOR pixel): drawing twice restores it;
// - while a clip rectangle is set, drawing changes nothing outside it (clear still fills the
//   whole picture).
//
// Every call takes logical pixels, the board's own. On a screen of higher density the picture
// is kept at the screen's device pixels (see DeviceScale.h): lines, rectangles and fills cover
// whole logical pixels, so the rules above hold in logical pixels, while text is rendered at
// the device's resolution and pictures are copied at it (a picture drawn for another density
// is enlarged pixel by pixel).

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/DeviceScale.h"

namespace cizhen {

enum class PenMode { Copy, NotXor };
enum class BrushStyle { Solid, Hollow };

struct Pen {
  QColor color = Qt::black;
  int width = 1;
  PenMode mode = PenMode::Copy;
};

struct Brush {
  QColor color = Qt::white;
  BrushStyle style = BrushStyle::Solid;
};

struct CanvasFont {
  QString name = QStringLiteral("宋体");
  int points = 9;
  QColor color = Qt::black;
};

class Canvas {
 public:
  Canvas(int width, int height, QColor background = QColor(240, 240, 240), double devicePixelRatio = 1.0);
  // A canvas of no pixels: it keeps the drawing state but draws nothing, for battles that run
  // by the thousand without anyone looking.
  static Canvas blind() { return Canvas(0, 0); }
  bool isBlind() const { return image_.isNull(); }

  // The picture the window shows, in device pixels, with its device pixel ratio set.
  const QImage& image() const { return image_; }
  // The size in logical pixels.
  QSize size() const { return size_; }
  // The colour of a logical pixel (of its first device pixel).
  QRgb pixel(int x, int y) const { return image_.pixel(scale_.toDevice(x), scale_.toDevice(y)); }
  void clear(QColor color);

  double devicePixelRatio() const { return scale_.ratio(); }
  // Makes the picture anew for a screen of another density, filled with `background`: what was
  // drawn is gone, and the owner paints again. The drawing state, the clip and the listeners
  // stay. Nothing happens when the ratio is the one in use.
  void setDevicePixelRatio(double ratio, QColor background);

  // Called with every rectangle that changed, so the window can show it.
  void setChangeListener(std::function<void(const QRect&)> listener) { changed_ = std::move(listener); }
  // Called with every text drawn, where and at what size, so a headless run can report it.
  using TextListener = std::function<void(int x, int y, int points, const QByteArray& cp936Text)>;
  void setTextListener(TextListener listener) { textDrawn_ = std::move(listener); }

  Pen& pen() { return pen_; }
  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  CanvasFont& font() { return font_; }
  const CanvasFont& font() const { return font_; }

  void setPenColor(QColor color) { pen_.color = color; }
  void setPenWidth(int width) { pen_.width = width; }
  void setPenMode(PenMode mode) { pen_.mode = mode; }
  // Setting a brush colour makes the brush solid.
  void setBrushColor(QColor color) { brush_ = {color, BrushStyle::Solid}; }
  void setBrushStyle(BrushStyle style) { brush_.style = style; }
  void setBrush(const Brush& brush) { brush_ = brush; }
  void setFontName(const QString& name) { font_.name = name; }
  void setFontSize(int points) { font_.points = points; }
  void setFontColor(QColor color) { font_.color = color; }

  void moveTo(int x, int y) { penPosition_ = {x, y}; }
  void lineTo(int x, int y);
  QPoint penPosition() const { return penPosition_; }

  // Outline with the pen, inside filled with the brush when it is solid.
  void rectangle(int left, int top, int right, int bottom);
  // Filled with the brush colour, no outline.
  void fillRect(int left, int top, int right, int bottom);

  // While a Clip lives, drawing changes only the pixels inside its area; at its end the clip it
  // found is back. One drawing step sets one for its own scope.
  class Clip {
   public:
    Clip(Canvas& canvas, const QRect& area) : canvas_(canvas), saved_(canvas.clip_) { canvas.setClip(area); }
    ~Clip() { canvas_.setClip(saved_); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

   private:
    Canvas& canvas_;
    std::optional<QRect> saved_;
  };

  // CP936 text with its top-left corner at (x, y); the background is filled with the brush
  // colour when the brush is solid, left as it is when hollow.
  void textOut(int x, int y, const QByteArray& cp936Text);
  // The same, never wider than `width` pixels: a text that would be wider is drawn narrower,
  // squeezed sideways just enough, at its full height.
  void textOutWithin(int x, int y, const QByteArray& cp936Text, int width);

  // A picture at its natural size, top-left corner at (x, y): its size in logical pixels is its
  // size in pixels over its own device pixel ratio. A picture of the canvas's ratio is copied
  // row by row; one of another ratio is enlarged (or reduced) to it pixel by pixel.
  void draw(int x, int y, const QImage& picture);

 private:
  // The pixels that drawing may change, as plain bounds: the whole image, or its part within
  // the clip. Kept up to date with the clip, so a pixel's check is four integer compares.
  struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom not included
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  };
  // Direct access to the pixels for one drawing operation (taken once, not per pixel). Lines,
  // rectangles and fills reach the pixels through plot and paintBlock alone, in logical
  // pixels: this is the one place where they become device pixels.
  struct Pixels {
    QRgb* bits;
    qsizetype stride;
    Bounds area;  // in device pixels
    DeviceScale scale;
    void plot(int x, int y, QRgb color, PenMode mode) const {
      if (!scale.isIdentity()) return paintBlock(x, y, x + 1, y + 1, color, mode);
      if (!area.contains(x, y)) return;
      QRgb& pixel = bits[y * stride + x];
      pixel = mode == PenMode::Copy ? (color | 0xff000000u) : ((~(color ^ pixel) & 0x00ffffffu) | 0xff000000u);
    }
    // Logical columns left..right-1 of rows top..bottom-1, as much of them as lies within the
    // area.
    void paintBlock(int left, int top, int right, int bottom, QRgb color, PenMode mode) const {
      if (scale.isIdentity()) return paintDeviceBlock(left, top, right, bottom, color, mode);
      paintDeviceBlock(scale.toDevice(left), scale.toDevice(top), scale.toDevice(right), scale.toDevice(bottom), color, mode);
    }
    // The same in device pixels.
    void paintDeviceBlock(int left, int top, int right, int bottom, QRgb color, PenMode mode) const;
  };
  Pixels pixels();
  // The picture at the size and ratio in use, filled with `background`.
  void makePicture(QColor background);
  void stamp(const Pixels& target, int x, int y);  // one pen-sized square centred on (x, y)
  void setClip(const std::optional<QRect>& clip);
  // The same pixels as a rectangle in logical pixels, for Qt's own calls and the listener.
  const QRect& drawable() const { return drawableRect_; }
  void notify(const QRect& rect);
  // The Qt font for the current font state, built again only when name or size change.
  const QFont& qtFont() const;
  // A text rendered once on a transparent picture, with the part of each row that it inks: most
  // of a text's box is clear, and blending only the inked spans leaves the same pixels.
  struct InkSpan {
    int row, left, right;  // columns left..right-1 of the row
  };
  struct RenderedText {
    QImage picture;  // premultiplied, in device pixels
    QSize box;       // in logical pixels: what the text takes up on the board
    std::vector<InkSpan> ink;
  };
  static std::vector<InkSpan> inkSpansOf(const QImage& premultiplied);
  // At most `width` pixels wide (0: as wide as it is); the board draws the same words at every
  // paint, so they are kept.
  const RenderedText& renderedText(const QByteArray& cp936Text, int width);
  void drawText(int x, int y, const QByteArray& cp936Text, int width);
  // At the device pixel (x, y).
  void blend(int x, int y, const RenderedText& text);
  // A picture of another density than the canvas's, its logical top-left corner at (x, y).
  void drawResampled(int x, int y, const QImage& picture, QSize logicalSize);

  QSize size_;
  DeviceScale scale_;
  QImage image_;
  Pen pen_;
  Brush brush_;
  CanvasFont font_;
  QPoint penPosition_{0, 0};
  std::optional<QRect> clip_;
  QRect drawableRect_;
  Bounds drawable_;
  std::function<void(const QRect&)> changed_;
  TextListener textDrawn_;
  mutable QFont cachedFont_;
  mutable QString cachedFontName_;
  mutable int cachedFontPoints_ = -1;
  // What a rendered text depends on, compared field by field: no key string is built per text.
  struct TextKey {
    QString fontName;
    int points;
    QRgb color;
    int width;
    QByteArray text;
    bool operator==(const TextKey&) const = default;
    friend size_t qHash(const TextKey& key, size_t seed = 0) {
      return qHashMulti(seed, key.fontName, key.points, key.color, key.width, key.text);
    }
  };
  QHash<TextKey, RenderedText> textCache_;
};

}  // namespace cizhen
