/*
 * Plays whole games one after another, each from its own seed, and prints a line for each and a
 * line of totals at the end. The command line is parsed completely and the word list checked
 * before the first game, so a bad call plays nothing. Number options go through a table that holds
 * their range and where the value is stored. The exit code is 2 for a bad command line and 1 for a
 * missing word list or a broken state in some game; who wins has no effect on it.
 */
#include "tools/cizhen-tool/SimulateCommand.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "battle/Practice.h"
#include "tools/scenario/SelfPlay.h"

namespace cizhen::tool {

namespace {

constexpr const char* kUsage =
    "usage: cizhen-tool simulate --games N [--seed S] [--difficulty D] [--passes P]\n"
    "                            [--player random|tactical|greedy|forward|defensive] [--quiz-right PERCENT] [--more-questions K] [--words "
    "FILE]\n";

struct SimulateArguments {
  // Zero stands for "not given": --games accepts 1 and up, so parse can refuse a run that still
  // has 0 here.
  int games = 0;
  std::uint32_t seed = 1;
  SelfPlayOptions play;
  // Tells an explicit --more-questions 0 from the option being left out; parse puts in the
  // practice default only in the second case.
  bool moreQuestionsGiven = false;
};

// A whole number from `low` to `high`, or nothing.
std::optional<long long> numberIn(const QString& text, long long low, long long high) {
  bool ok = false;
  const long long value = text.toLongLong(&ok);
  // `ok` is false for empty text, for text that is no number and for one too large for long long.
  // Both limits belong to the range.
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// The options whose value is a whole number from `low` to `high`; `store` puts it in place.
struct NumberOption {
  const char* name;
  // Wider than int because the upper limit of --seed, 0xffffffff, does not fit a 32-bit int.
  long long low, high;
  // A plain function pointer, so the lambdas in the table cannot capture anything and are handed
  // the arguments to change.
  void (*store)(SimulateArguments&, long long);
};

// The limits also keep the casts in the lambdas from losing anything, so a wider limit needs a
// look at the type it is stored in. A new number option needs a row here and a word in the usage
// text; setOption finds it by name.
const NumberOption kNumberOptions[] = {
    {"--games", 1, 100000000, [](SimulateArguments& a, long long n) { a.games = static_cast<int>(n); }},
    {"--seed", 0, 0xffffffffLL, [](SimulateArguments& a, long long n) { a.seed = static_cast<std::uint32_t>(n); }},
    {"--difficulty", 0, 3, [](SimulateArguments& a, long long n) { a.play.difficulty = static_cast<int>(n); }},  // 0: practice
    {"--passes", 1, 1000000, [](SimulateArguments& a, long long n) { a.play.passLimit = static_cast<int>(n); }},
    {"--quiz-right", 0, 100, [](SimulateArguments& a, long long n) { a.play.quizRightPercent = static_cast<int>(n); }},
    {"--more-questions", 0, 1000,
     [](SimulateArguments& a, long long n) {
       a.play.moreQuestions = static_cast<int>(n);
       a.moreQuestionsGiven = true;
     }},
};

// One option and its value; false when either is not known or not good.
bool setOption(SimulateArguments& a, const QString& name, const QString& value) {
  if (name == QLatin1String("--player")) {
    if (value == QLatin1String("random"))
      a.play.player = BluePlayer::Random;
    else if (value == QLatin1String("tactical"))
      a.play.player = BluePlayer::Tactical;
    else if (value == QLatin1String("greedy"))
      a.play.player = BluePlayer::Greedy;
    else if (value == QLatin1String("forward"))
      a.play.player = BluePlayer::Forward;
    else if (value == QLatin1String("defensive"))
      a.play.player = BluePlayer::Defensive;
    else
      return false;
    return true;
  }
  if (name == QLatin1String("--words")) {
    a.play.wordFile = value;
    return !value.isEmpty();
  }
  // The name must match whole and in the same case.
  const auto option = std::find_if(std::begin(kNumberOptions), std::end(kNumberOptions),
                                   [&](const NumberOption& o) { return name == QLatin1String(o.name); });
  if (option == std::end(kNumberOptions)) return false;
  const std::optional<long long> number = numberIn(value, option->low, option->high);
  // A value out of range stores nothing: --difficulty 4 is above 3, so `number` is empty, the
  // result is false and parse gives up.
  if (number) option->store(a, *number);
  return number.has_value();
}

std::optional<SimulateArguments> parse(const QStringList& arguments) {
  // Each option here takes one value, so an odd count means that something is missing. The even
  // count also keeps arguments[i + 1] inside the list below. An empty list passes this test and is
  // refused later, for want of --games.
  if (arguments.size() % 2 != 0) return std::nullopt;
  SimulateArguments parsed;
  for (qsizetype i = 0; i < arguments.size(); i += 2)
    if (!setOption(parsed, arguments[i], arguments[i + 1])) return std::nullopt;
  // This check and the next wait until all options are read, because they may come in any order:
  // --more-questions 5 --difficulty 0 must keep its 5.
  if (parsed.games == 0) return std::nullopt;
  // On the practice level a player answers as many more questions as pay, unless told otherwise.
  if (parsed.play.difficulty == kPracticeDifficulty && !parsed.moreQuestionsGiven) parsed.play.moreQuestions = kPracticeAnswersPaid;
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
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Without words every unit would carry an empty word and every fight be even: such games
  // say nothing about the real ones.
  if (!selfPlayWordsAvailable(parsed->play)) {
    std::fprintf(stderr, "cizhen-tool simulate: no word list: %s\n", selfPlayWordFile(parsed->play).toLocal8Bit().constData());
    return 1;
  }
  // A game adds to at most one of the four endings; `broken` is counted besides, whatever the
  // ending was.
  int redWins = 0, blueWins = 0, unfinished = 0, bothGone = 0, broken = 0;
  long long passes = 0;
  QElapsedTimer timer;
  timer.start();
  for (int game = 0; game < parsed->games; ++game) {
    // Unsigned addition wraps round: --seed 4294967295 --games 2 plays the seeds 4294967295 and 0.
    // A single game can be run again with its printed seed, --games 1 and the other options
    // unchanged.
    const std::uint32_t seed = parsed->seed + static_cast<std::uint32_t>(game);
    const SelfPlayResult result = playSelfGame(seed, parsed->play);
    passes += result.passes;
    redWins += result.winner == SelfPlayResult::Winner::Red;
    blueWins += result.winner == SelfPlayResult::Winner::Blue;
    unfinished += result.winner == SelfPlayResult::Winner::None;
    bothGone += result.winner == SelfPlayResult::Winner::Both;
    std::printf("game %d seed=%u winner=%s passes=%d\n", game + 1, seed, winnerName(result.winner), result.passes);
    if (!result.brokenCheck.isEmpty()) {
      ++broken;
      // The run goes on after a broken state, so one call can report several; they only turn the
      // exit code to 1 at the end.
      std::fprintf(stderr, "broken state: seed=%u pass=%d check: %s\n", seed, result.passes, result.brokenCheck.toUtf8().constData());
    }
  }
  // At least one nanosecond, so that the division for games/s never has a zero below the line.
  const double seconds = std::max(timer.nsecsElapsed() / 1e9, 1e-9);
  std::printf("games=%d red=%d blue=%d unfinished=%d passes=%lld broken=%d both=%d games/s=%.0f\n", parsed->games, redWins, blueWins,
              unfinished, passes, broken, bothGone, parsed->games / seconds);
  return broken == 0 ? 0 : 1;
}

}  // namespace cizhen::tool
