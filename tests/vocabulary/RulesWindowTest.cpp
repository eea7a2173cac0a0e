// The rules window loads "help.txt" from the current directory, line by line.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "support/TempFolder.h"
#include "support/TestDoubles.h"
#include "vocabulary/RulesText.h"
#include "vocabulary/RulesWindow.h"

namespace cizhen {
namespace {

// Checks how the rules window fills its memo from help.txt and how readRulesText cuts the file's
// bytes into lines. The fixture enters one temporary folder and points the data directory at
// another, so a test controls both places the text can come from. Window tests write the file,
// press the button, then compare the memo and the recorded notices. The parameterised tests call
// readRulesText directly.
class RulesWindowTest : public ::testing::Test {
 protected:
  RulesWindowTest() : window(notices) {
    folder.enter();
    setDataDirectory(emptyDataFolder.path());  // no shipped help.txt to fall back on
  }
  // The data directory outlives the fixture, so it is reset here, before the member folders are
  // destroyed.
  ~RulesWindowTest() override { setDataDirectory({}); }

  void pressHelp() { QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton); }
  QString shown() const { return window.memo()->toPlainText(); }

  testing::TempFolder folder, emptyDataFolder;
  testing::RecordingNotices notices;
  // Built from notices, so it must stay declared after it: members are constructed in declaration
  // order.
  TForm5 window;
};

TEST_F(RulesWindowTest, ShowsTheFileLineByLine) {
  folder.write(QStringLiteral("help.txt"), cp936("规则一\r\n规则二\n最后一行"));
  pressHelp();
  EXPECT_EQ(shown(), QStringLiteral("规则一\n规则二\n最后一行"));
  EXPECT_TRUE(notices.messages.isEmpty());
}

TEST_F(RulesWindowTest, PressingAgainReloadsInsteadOfAppending) {
  folder.write(QStringLiteral("help.txt"), "one\n");
  pressHelp();
  folder.write(QStringLiteral("help.txt"), "two\n");
  pressHelp();
  EXPECT_EQ(shown(), QStringLiteral("two"));
}

TEST_F(RulesWindowTest, MissingFileShowsTheOpenErrorAndLeavesTheMemoEmpty) {
  folder.write(QStringLiteral("help.txt"), "old text\n");
  pressHelp();
  // The first press filled the memo, so an empty memo afterwards shows that a failed load also
  // clears the old text.
  QFile::remove(folder.file(QStringLiteral("help.txt")));
  pressHelp();
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_EQ(notices.messages[0].text, QStringLiteral("打开文件出错!"));
  EXPECT_EQ(notices.messages[0].caption, QStringLiteral("出错信息"));
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(RulesWindowTest, ShippedRulesAreFoundWhenTheCurrentFolderHasNone) {
  testing::TempFolder shipped;
  shipped.write(QStringLiteral("help.txt"), cp936("随程序安装的规则\n"));
  setDataDirectory(shipped.path());
  pressHelp();
  EXPECT_EQ(shown(), QStringLiteral("随程序安装的规则"));
}

struct RulesFileCase {
  const char* name;
  QByteArray content;
  QList<QByteArray> lines;
};
void PrintTo(const RulesFileCase& c, std::ostream* out) { *out << c.name; }


class RulesTextTest : public ::testing::TestWithParam<RulesFileCase> {};

TEST_P(RulesTextTest, ReadsLines) {
  testing::TempFolder folder;
  const auto lines = readRulesText(folder.write(QStringLiteral("help.txt"), GetParam().content));
  // Stops the test before an empty optional is dereferenced; an empty file must still give a
  // value, holding no lines.
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, GetParam().lines);
}

// A final line end adds no empty line, and a line is cut after 99 bytes: 150 bytes give 99 and 51.
INSTANTIATE_TEST_SUITE_P(
    RulesFile, RulesTextTest,
    ::testing::Values(RulesFileCase{"empty", "", {}},
                      RulesFileCase{"last_line_without_line_end", "a\nb", {"a", "b"}},
                      RulesFileCase{"ending_in_a_line_end", "a\nb\n", {"a", "b"}},
                      RulesFileCase{"line_of_150_bytes", QByteArray(150, 'r'), {QByteArray(99, 'r'), QByteArray(51, 'r')}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cizhen
