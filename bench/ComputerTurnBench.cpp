// The computer's whole turn with a full board, pauses off: goal at most 30 µs. And whole
// headless games against the scripted blue player: goal at least 4,000 games a second (both
// in a Release build, on one core).

#include <benchmark/benchmark.h>

#include <QString>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/ComputerOpponent.h"
#include "battle/Media.h"
#include "battle/WordTable.h"
#include "platform/Canvas.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "tools/doubles/Doubles.h"
#include "tools/scenario/SelfPlay.h"
#include "vocabulary/WordImport.h"

namespace {

// 49 red units in the top rows, 30 blue units in the bottom rows, two empty rows between.
void fullBoard(cizhen::BattleState& s) {
  s = cizhen::BattleState();
  // The limits equal the unit counts, so the slots below them are all taken.
  s.redRoster.slotLimit = 49;
  s.blueRoster.slotLimit = 30;
  s.passCount = 5;
  for (int slot = 0; slot < 49; ++slot) {
    const int column = slot % 11, row = slot / 11;
    s.redRoster.wordIndex[slot] = slot;
    s.redRoster.column[slot] = column;
    s.redRoster.row[slot] = row;
    // Ranks 0 to 2 carry no hundreds, so no red unit is resting.
    s.redRoster.rank[slot] = slot % 3;
    s.redRoster.health[slot] = 60.0f;
    s.unitGrid[row][column] = cizhen::unitCode(cizhen::Side::Red, slot % 3, slot);
  }
  for (int slot = 0; slot < 30; ++slot) {
    // Blue fills the board from the bottom up: slot 0 stands in row 14, slot 11 in row 13.
    const int column = slot % 11, row = 14 - slot / 11;
    s.blueRoster.wordIndex[slot] = slot;
    s.blueRoster.column[slot] = column;
    s.blueRoster.row[slot] = row;
    s.blueRoster.health[slot] = 100.0f;
    s.unitGrid[row][column] = cizhen::unitCode(cizhen::Side::Blue, 0, slot);
  }
}

void BM_ComputerTurnOnAFullBoard(benchmark::State& state) {
  static cizhen::BattleState s;
  cizhen::WordTable words;
  for (int w = 0; w < cizhen::WordTable::kSlots; ++w) {
    words.word[w] = words.wordLine1[w] = "word";
    words.wordLength[w] = 4 + w % 6;
  }
  cizhen::Canvas canvas(800, 553);
  cizhen::testing::SilentSound sound;
  cizhen::testing::NoWait pause;
  cizhen::SeededRandom random(3);
  cizhen::testing::SilentHooks hooks;
  cizhen::BoardPictures pictures;
  cizhen::BattleContext battle{s, canvas, pictures, sound, pause, random, words, hooks};
  for (auto _ : state) {
    state.PauseTiming();
    fullBoard(s);
    cizhen::loadPictures(pictures);
    state.ResumeTiming();
    cizhen::playComputerTurn(battle);
  }
}
BENCHMARK(BM_ComputerTurnOnAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_SelfPlayGame(benchmark::State& state) {
  std::uint32_t seed = 1;
  // Seeds count up from 1, so each iteration plays from a new seed, and a run with the same number
  // of iterations plays the same games.
  for (auto _ : state) benchmark::DoNotOptimize(cizhen::playSelfGame(seed++, {}));
  // The rate flag divides the count by the measured time: 1000 games in 2 seconds show as 500.
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMillisecond);

}  // namespace
