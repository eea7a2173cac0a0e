#include <gtest/gtest.h>

#include "shell/CommandLine.h"

namespace cizhen {
namespace {

CommandLine parse(std::initializer_list<const char*> arguments) {
  std::vector<const char*> argv{"cizhen"};
  argv.insert(argv.end(), arguments);
  return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, SeedAndHelp) {
  EXPECT_EQ(parse({"--seed", "42"}).seed, 42u);
  EXPECT_EQ(parse({"--seed", "4294967295"}).seed, 4294967295u);
  EXPECT_FALSE(parse({}).seed.has_value());
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_NE(std::string(kUsage).find("--seed N"), std::string::npos);
}

TEST(CommandLine, BadArgumentsAreReported) {
  for (auto arguments : {std::vector<const char*>{"--seed"}, {"--seed", "x1"}, {"--seed", "-3"},
                         {"--seed", "4294967296"}, {"--colour"}}) {
    std::vector<const char*> argv{"cizhen"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    EXPECT_FALSE(parseCommandLine(static_cast<int>(argv.size()), argv.data()).error.empty()) << argv.back();
  }
}

}  // namespace
}  // namespace cizhen
