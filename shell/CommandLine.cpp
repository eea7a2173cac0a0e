#include "shell/CommandLine.h"

#include <charconv>
#include <cstring>

namespace cizhen {

const char* const kUsage =
    "Usage: cizhen [--seed N]\n"
    "\n"
    "A strategy board game for learners of English vocabulary.\n"
    "\n"
    "  --seed N   seed the game's random source with N (0 to 4294967295), so that the same\n"
    "             clicks give the same maps, armies and quiz draws; without it the random\n"
    "             source is seeded from the clock\n"
    "  --help     show this text and exit\n";

namespace {
CommandLine failure(std::string message) {
  CommandLine result;
  result.error = std::move(message);
  return result;
}

std::optional<std::uint32_t> parseSeed(const char* text) {
  std::uint32_t value = 0;
  const char* end = text + std::strlen(text);
  const auto [rest, error] = std::from_chars(text, end, value);
  if (error != std::errc() || rest != end || text == end) return std::nullopt;
  return value;
}
}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      result.help = true;
    } else if (argument == "--seed") {
      if (i + 1 >= argc) return failure("--seed needs a number");
      result.seed = parseSeed(argv[++i]);
      if (!result.seed) return failure(std::string("not a seed: ") + argv[i]);
    } else {
      return failure("unknown argument: " + argument);
    }
  }
  return result;
}

}  // namespace cizhen
