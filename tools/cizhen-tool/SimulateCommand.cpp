#include "tools/cizhen-tool/SimulateCommand.h"

#include <QElapsedTimer>
#include <cstdio>
#include <optional>

#include "tools/scenario/SelfPlay.h"

namespace cizhen::tool {

namespace {

struct SimulateArguments {
  int games = 0;
  std::uint32_t seed = 1;
  SelfPlayOptions play;
};

std::optional<SimulateArguments> parse(const QStringList& arguments) {
  SimulateArguments parsed;
  for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
    bool ok = false;
    const QString& name = arguments[i];
    const long long value = arguments[i + 1].toLongLong(&ok);
    if (!ok) return std::nullopt;
    if (name == QLatin1String("--games") && value > 0) parsed.games = static_cast<int>(value);
    else if (name == QLatin1String("--seed") && value >= 0 && value <= 0xffffffffLL) parsed.seed = static_cast<std::uint32_t>(value);
    else if (name == QLatin1String("--difficulty") && value >= 1 && value <= 3) parsed.play.difficulty = static_cast<int>(value);
    else if (name == QLatin1String("--passes") && value > 0) parsed.play.passLimit = static_cast<int>(value);
    else return std::nullopt;
  }
  if (arguments.size() % 2 != 0 || parsed.games == 0) return std::nullopt;
  return parsed;
}

const char* winnerName(SelfPlayResult::Winner winner) {
  switch (winner) {
    case SelfPlayResult::Winner::Red: return "red";
    case SelfPlayResult::Winner::Blue: return "blue";
    case SelfPlayResult::Winner::Both: return "both";
    default: return "none";
  }
}

}  // namespace

int runSimulateCommand(const QStringList& arguments) {
  const std::optional<SimulateArguments> parsed = parse(arguments);
  if (!parsed) {
    std::fputs("usage: cizhen-tool simulate --games N [--seed S] [--difficulty D] [--passes P]\n", stderr);
    return 2;
  }
  int redWins = 0, blueWins = 0, unfinished = 0, broken = 0;
  long long passes = 0;
  QElapsedTimer timer;
  timer.start();
  for (int game = 0; game < parsed->games; ++game) {
    const std::uint32_t seed = parsed->seed + static_cast<std::uint32_t>(game);
    const SelfPlayResult result = playSelfGame(seed, parsed->play);
    passes += result.passes;
    redWins += result.winner == SelfPlayResult::Winner::Red;
    blueWins += result.winner == SelfPlayResult::Winner::Blue;
    unfinished += result.winner == SelfPlayResult::Winner::None;
    std::printf("game %d seed=%u winner=%s passes=%d\n", game + 1, seed, winnerName(result.winner), result.passes);
    if (!result.brokenCheck.isEmpty()) {
      ++broken;
      std::fprintf(stderr, "broken state: seed=%u pass=%d check: %s\n", seed, result.passes, result.brokenCheck.toUtf8().constData());
    }
  }
  const double seconds = std::max(timer.nsecsElapsed() / 1e9, 1e-9);
  std::printf("games=%d red=%d blue=%d unfinished=%d passes=%lld broken=%d games/s=%.0f\n", parsed->games, redWins, blueWins,
              unfinished, passes, broken, parsed->games / seconds);
  return broken == 0 ? 0 : 1;
}

}  // namespace cizhen::tool
