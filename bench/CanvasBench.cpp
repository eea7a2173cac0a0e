// The cost of redrawing a whole board on the canvas: 165 cells, each blanked with a framed
// rectangle, given a picture and a two-line label with its bars.

#include <benchmark/benchmark.h>

#include <QImage>

#include "platform/Canvas.h"

namespace {

void BM_RedrawWholeBoard(benchmark::State& state) {
  cizhen::Canvas canvas(800, 553);
  QImage picture(72, 35, QImage::Format_RGB32);
  picture.fill(QColor(250, 230, 230));
  canvas.setFontName(QStringLiteral("华文行楷"));
  for (auto _ : state) {
    for (int column = 0; column < 11; ++column) {
      for (int row = 0; row < 15; ++row) {
        const int x = 72 * column + 5, y = 35 * row + 2;
        canvas.setBrushColor(QColor(192, 192, 192));
        canvas.setPenColor(QColor(0, 128, 0));
        canvas.rectangle(x - 1, y, x + 72, y + 36);
        canvas.draw(x, y, picture);
        canvas.setBrushStyle(cizhen::BrushStyle::Hollow);
        canvas.setFontSize(9);
        canvas.textOut(x + 2, y + 1, "responsib");
        canvas.textOut(x + 2, y + 12, "ility");
        canvas.setPenWidth(2);
        canvas.moveTo(x + 6, y + 29);
        canvas.lineTo(x + 47, y + 29);
        canvas.setPenWidth(1);
      }
    }
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_RedrawWholeBoard)->Unit(benchmark::kMillisecond);

}  // namespace
