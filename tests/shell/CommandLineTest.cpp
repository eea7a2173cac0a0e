// The game's command line, as it stands once the application has taken Qt's own options.

#include <gtest/gtest.h>

#include "shell/CommandLine.h"

namespace cizhen {
namespace {

// Puts the program's name first, where an argument list has it, so the cases list only what
// follows.
CommandLine parse(const QStringList& arguments) { return parseCommandLine(QStringList{QStringLiteral("cizhen")} + arguments); }

TEST(CommandLine, SeedHelpAndVersion) {
  struct Case {
    QStringList arguments;
    // Empty when no seed was given, which keeps that case apart from a seed of 0.
    std::optional<std::uint32_t> seed;
  };
  for (const Case& c :
       {Case{{"--seed", "42"}, 42u}, Case{{"--seed=7"}, 7u}, Case{{"--seed", "4294967295"}, 4294967295u}, Case{{}, std::nullopt}}) {
    const CommandLine line = parse(c.arguments);
    EXPECT_TRUE(line.error.isEmpty()) << c.arguments.join(' ').toStdString() << ": " << line.error.toStdString();
    EXPECT_EQ(line.seed, c.seed) << c.arguments.join(' ').toStdString();
  }
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"-h"}).help);
  EXPECT_TRUE(parse({"--version"}).version);
  EXPECT_TRUE(usageText().contains("--seed <N>"));
  EXPECT_TRUE(usageText().contains("--version"));
  EXPECT_EQ(versionText(), QStringLiteral("cizhen 1.0\n"));
}

TEST(CommandLine, BadArgumentsAreReported) {
  // In turn: no value, not a number, negative, one more than 32 bits hold (4294967295 is still
  // accepted above), an unknown option and a stray word.
  for (const QStringList& arguments : {QStringList{"--seed"}, QStringList{"--seed", "x1"}, QStringList{"--seed", "-3"},
                                       QStringList{"--seed", "4294967296"}, QStringList{"--colour"}, QStringList{"extra"}})
    EXPECT_FALSE(parse(arguments).error.isEmpty()) << arguments.join(' ').toStdString();
}

// These are raw argument arrays with Qt's own options still in them, unlike the lists given to
// parse(). So --help has to be found behind "-platform xcb", and "-session 1234" must not pass for
// a request for text. The count passed with each array has to match its length, as no null pointer
// ends it.
TEST(CommandLine, OnlyHelpAndVersionAreAnsweredWithoutADisplay) {
  const char* help[] = {"cizhen", "-platform", "xcb", "--help"};
  const char* version[] = {"cizhen", "--version"};
  const char* game[] = {"cizhen", "-session", "1234", "--seed=3"};
  EXPECT_TRUE(asksOnlyForText(4, help));
  EXPECT_TRUE(asksOnlyForText(2, version));
  EXPECT_FALSE(asksOnlyForText(4, game));
}

}  // namespace
}  // namespace cizhen
