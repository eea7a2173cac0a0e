// A later paint of a full board: 49 red and 30 blue units with words of every length, sites
// and terrain. Goal: at most 150 µs in a Release build, on one core.

#include <benchmark/benchmark.h>

#include <QString>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPainter.h"
#include "battle/Media.h"
#include "battle/WordTable.h"
#include "platform/Canvas.h"
#include "vocabulary/WordImport.h"

namespace {

void fillWords(cizhen::WordTable& words) {
  const char* samples[] = {"go",  "apple",    "beautiful",    "responsible", "international", "responsibilities", "internationalization",
                           "cat", "computer", "understanding"};
  for (int w = 0; w < cizhen::WordTable::kSlots; ++w) {
    const QByteArray word = samples[w % 10];
    const cizhen::DisplayLines lines = cizhen::splitWord(word, 1);
    words.word[w] = word;
    words.wordLength[w] = static_cast<int>(word.size());
    words.wordLine1[w] = lines.line1;
    words.wordLine2[w] = lines.line2;
  }
}

void placeArmy(cizhen::BattleState& s, cizhen::Side side, int count, int firstRow) {
  cizhen::UnitRoster& roster = s.roster(side);
  for (int slot = 0; slot < count; ++slot) {
    // With 11 columns, slot 25 stands in column 3, two rows below firstRow.
    const int column = slot % cizhen::kColumns, row = firstRow + slot / cizhen::kColumns;
    roster.wordIndex[slot] = slot;
    roster.column[slot] = column;
    roster.row[slot] = row;
    // Slot 25 gets rank 41. The ranks stay below 100, so no unit is resting.
    roster.rank[slot] = slot % 4 + 10 * (slot % 7);
    roster.health[slot] = 100.0f - static_cast<float>(slot);
    s.unitGrid[row][column] = cizhen::unitCode(side, slot % 4, slot);
  }
}

// The same board at a screen's device pixel ratio, with the pictures made for it.
void paintFullBoards(benchmark::State& state, double devicePixelRatio) {
  static cizhen::BattleState s;
  cizhen::WordTable words;
  fillWords(words);
  cizhen::BoardPictures pictures;
  cizhen::loadPictures(pictures, devicePixelRatio);
  for (int column = 0; column < cizhen::kColumns; ++column) s.siteGrid[column % cizhen::kRows][column] = 10 * column + 5;
  placeArmy(s, cizhen::Side::Red, 49, 0);
  placeArmy(s, cizhen::Side::Blue, 30, 8);
  s.mapReady = true;

  cizhen::Canvas canvas(800, 553, QColor(240, 240, 240), devicePixelRatio);
  const cizhen::BoardView view(s, canvas, pictures, words);
  for (auto _ : state) {
    canvas.clear(QColor(239, 239, 239));
    cizhen::paintBoard(view, 1, cizhen::PaintKind::Later);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}

void BM_LaterPaintOfAFullBoard(benchmark::State& state) { paintFullBoards(state, 1.0); }
BENCHMARK(BM_LaterPaintOfAFullBoard)->Unit(benchmark::kMicrosecond);

// On a screen of twice the density the picture has four times the pixels; no goal, a figure
// to watch.
void BM_LaterPaintOfAFullBoardAtDoubleDensity(benchmark::State& state) { paintFullBoards(state, 2.0); }
BENCHMARK(BM_LaterPaintOfAFullBoardAtDoubleDensity)->Unit(benchmark::kMicrosecond);

}  // namespace
