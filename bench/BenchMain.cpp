// Runs the benchmarks inside one QApplication on the offscreen platform, with the game's fonts.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  cizhen::installFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
