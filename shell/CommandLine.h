#pragma once
// The game's command line: `--seed N` makes a run reproducible, `--help` explains.

#include <cstdint>
#include <optional>
#include <string>

namespace cizhen {

struct CommandLine {
  bool help = false;
  std::optional<std::uint32_t> seed;
  std::string error;  // not empty: the command line could not be read
};

CommandLine parseCommandLine(int argc, const char* const* argv);

extern const char* const kUsage;

}  // namespace cizhen
