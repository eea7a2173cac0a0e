// The receiving side of a network game under a hostile peer, read by read as the socket hands
// them over (4,096 bytes at most), with the board drawn. Goals, in a Release build on one core:
//   - a burst of 10,000 valid move messages (900 KB) is cut off within 1 s of work;
//   - one read of a steady flood of wrong messages takes at most 50 ms, the longest the
//     player's input waits between two reads;
//   - one honest move of 44 clicks, rehearsed and replayed, stays well within that too.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPictures.h"
#include "battle/Media.h"
#include "battle/NewGame.h"
#include "battle/ReceivedTurn.h"
#include "battle/WordTable.h"
#include "network/BattleMessages.h"
#include "network/MessageAssembler.h"
#include "network/MessageReceiver.h"
#include "platform/Canvas.h"
#include "platform/RandomSource.h"
#include "tools/doubles/Doubles.h"

namespace {

constexpr qsizetype kRead = 4096;

// The red machine at the start of a game, blue's turn open, one blue unit at (5, 7).
struct RedMachine {
  RedMachine() {
    for (int w = 0; w < cizhen::WordTable::kSlots; ++w) {
      words.word[w] = words.wordLine1[w] = "word";
      words.wordLength[w] = 4;
    }
    cizhen::loadPictures(pictures);
  }
  void reset() {
    cizhen::resetBattle(state, cizhen::Opponent::NetworkSecondMover);
    state.mapReady = true;
    cizhen::UnitRoster& blue = state.blueRoster;
    blue.wordIndex[0] = 1;
    blue.column[0] = 5;
    blue.row[0] = 7;
    blue.health[0] = 100.0f;
    state.unitGrid[7][5] = cizhen::unitCode(cizhen::Side::Blue, 0, 0);
    assembler = cizhen::MessageAssembler();
  }
  // Reads `stream` as the socket would, until the receiver refuses the peer. The reads taken.
  int receive(const QByteArray& stream) {
    int reads = 0;
    for (qsizetype at = 0; at < stream.size(); at += kRead) {
      cizhen::ReceivedTurn turn(battle, cizhen::Side::Blue);
      cizhen::receiveBytes(assembler, QByteArrayView(stream).sliced(at, std::min(kRead, stream.size() - at)), turn);
      ++reads;
      if (turn.refusedPeer()) break;
    }
    return reads;
  }

  cizhen::BattleState state;
  cizhen::WordTable words;
  cizhen::Canvas canvas{800, 553};
  cizhen::testing::SilentSound sound;
  cizhen::testing::NoWait pause;
  cizhen::SeededRandom random{3};
  cizhen::testing::SilentHooks hooks;
  cizhen::BoardPictures pictures;
  cizhen::BattleContext battle{state, canvas, pictures, sound, pause, random, words, hooks};
  cizhen::MessageAssembler assembler;
};

// 44 clicks on blue's unit: select, deselect, and so on; each does something.
QByteArray selectAndDeselectMove() {
  QByteArray move("a");
  move += char(cizhen::kLongestMoveMessage + cizhen::kOffset);
  for (int click = 0; click < 44; ++click) move += QByteArray("\x0a\x0c", 2);
  return move;
}

void BM_BurstOfTenThousandMoves(benchmark::State& state) {
  static RedMachine red;
  QByteArray burst;
  for (int i = 0; i < 10000; ++i) burst += selectAndDeselectMove();
  int reads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    red.reset();
    state.ResumeTiming();
    reads = red.receive(burst);
  }
  state.counters["reads"] = reads;
}
BENCHMARK(BM_BurstOfTenThousandMoves)->Unit(benchmark::kMillisecond);

void BM_OneReadOfAFlood(benchmark::State& state) {
  static RedMachine red;
  QByteArray rubbish;
  while (rubbish.size() < kRead) rubbish += QByteArray("a\x60", 2);  // moves of an impossible length
  red.reset();
  for (auto _ : state) red.receive(rubbish);
}
BENCHMARK(BM_OneReadOfAFlood)->Unit(benchmark::kMicrosecond);

void BM_OneHonestMoveOf44Clicks(benchmark::State& state) {
  static RedMachine red;
  const QByteArray move = selectAndDeselectMove();
  for (auto _ : state) {
    state.PauseTiming();
    red.reset();
    state.ResumeTiming();
    red.receive(move);
  }
}
BENCHMARK(BM_OneHonestMoveOf44Clicks)->Unit(benchmark::kMicrosecond);

}  // namespace
