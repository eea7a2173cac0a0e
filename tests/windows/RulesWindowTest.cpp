// The rules window loads "help.txt" from the folder the game was started from, line by line:
// GB2312 or UTF-8, long lines cut between characters.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "support/TempFolder.h"
#include "support/TestDoubles.h"
#include "vocabulary/RulesText.h"
#include "windows/RulesWindow.h"

namespace cizhen {
namespace {

// Tests the loading of the rules at two levels: through the window, by a click or by showing it,
// and through readRulesText alone, fed a table of file contents. The fixture points the
// process-wide start and data directories at its own temporary folders, so a test decides what the
// loader finds by writing help.txt before it triggers a load. Results are read back from the memo
// and from the recorded notices. The reader's lines are compared as CP936 bytes, the window's as
// Unicode text.
class RulesWindowTest : public ::testing::Test {
 protected:
  // The window is built before the directories are set, so these tests rely on the folder being
  // looked up at each load, not at construction.
  RulesWindowTest() : window(notices) {
    setStartDirectory(folder.path());
    setDataDirectory(emptyDataFolder.path());  // no shipped help.txt to fall back on
  }
  // Both settings outlive the fixture. They are reset here, before the member folders are
  // destroyed, so that a later test does not inherit their paths.
  ~RulesWindowTest() override {
    setDataDirectory({});
    setStartDirectory({});
  }

  // Works without showing the window, so in tests that never call show() the memo's text comes
  // from the click alone.
  void pressHelp() { QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton); }
  QString shown() const { return window.memo()->toPlainText(); }

  // Declaration order matters: the window is constructed with notices, so it has to come after it
  // and be destroyed first.
  testing::TempFolder folder, emptyDataFolder;
  testing::RecordingNotices notices;
  RulesWindow window;
};

TEST_F(RulesWindowTest, ShowsTheFileLineByLine) {
  // One line ends in CRLF, one in LF and the last in nothing; all three must come out alike.
  folder.write(QStringLiteral("help.txt"), cp936("规则一\r\n规则二\n最后一行"));
  pressHelp();
  EXPECT_EQ(shown(), QStringLiteral("规则一\n规则二\n最后一行"));
  EXPECT_TRUE(notices.messages.isEmpty());
}

// The rules are there as the window opens; the button still loads them again.
TEST_F(RulesWindowTest, OpeningShowsTheRules) {
  folder.write(QStringLiteral("help.txt"), cp936("规则一\n"));
  window.show();
  EXPECT_EQ(shown(), QStringLiteral("规则一"));
  // Showing a window that is already visible would not open it again, so it is hidden first.
  window.hide();
  folder.write(QStringLiteral("help.txt"), cp936("规则二\n"));
  window.show();
  EXPECT_EQ(shown(), QStringLiteral("规则二"));
  EXPECT_TRUE(notices.messages.isEmpty());
}

TEST_F(RulesWindowTest, PressingAgainReloadsInsteadOfAppending) {
  folder.write(QStringLiteral("help.txt"), "one\n");
  pressHelp();
  folder.write(QStringLiteral("help.txt"), "two\n");
  pressHelp();
  EXPECT_EQ(shown(), QStringLiteral("two"));
}

// The first press fills the memo, so the empty memo at the end proves that a failed load clears
// the old text. The single notice also shows that the first press raised none.
TEST_F(RulesWindowTest, MissingFileShowsTheOpenErrorAndLeavesTheMemoEmpty) {
  folder.write(QStringLiteral("help.txt"), "old text\n");
  pressHelp();
  QFile::remove(folder.file(QStringLiteral("help.txt")));
  pressHelp();
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_EQ(notices.messages[0].text, QStringLiteral("打开文件出错!"));
  EXPECT_EQ(notices.messages[0].caption, QStringLiteral("出错信息"));
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(RulesWindowTest, ShippedRulesAreFoundWhenTheStartFolderHasNone) {
  testing::TempFolder shipped;
  shipped.write(QStringLiteral("help.txt"), cp936("随程序安装的规则\n"));
  // Replaces the fixture's empty data folder; the start folder still holds no help.txt.
  setDataDirectory(shipped.path());
  pressHelp();
  EXPECT_EQ(shown(), QStringLiteral("随程序安装的规则"));
}

struct RulesFileCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  QByteArray content;
  QList<QByteArray> lines;
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const RulesFileCase& c, std::ostream* out) { *out << c.name; }

class RulesTextTest : public ::testing::TestWithParam<RulesFileCase> {};

TEST_P(RulesTextTest, ReadsLines) {
  testing::TempFolder folder;
  const auto lines = readRulesText(folder.write(QStringLiteral("help.txt"), GetParam().content));
  // An empty file must still give a value, an empty list; no value at all fails here, before the
  // dereference.
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, GetParam().lines);
}

// 60 double-byte characters: 120 bytes, whose 99th byte is the first half of the 50th.
const QString kLongRule = QString(QStringLiteral("规则")).repeated(30);

// A line holds at most 99 bytes. The 120 bytes of kLongRule split into 49 characters (98 bytes)
// and 11 (22 bytes), since a 50th would need byte 100. With a one-byte x in front, 1 + 98 fills
// the 99 exactly. Cutting the UTF-8 form directly would instead stop after 33 characters of three
// bytes each.
INSTANTIATE_TEST_SUITE_P(RulesFile, RulesTextTest,
                         ::testing::Values(RulesFileCase{"empty", "", {}}, RulesFileCase{"last_line_without_line_end", "a\nb", {"a", "b"}},
                                           RulesFileCase{"ending_in_a_line_end", "a\nb\n", {"a", "b"}},
                                           RulesFileCase{
                                               "line_of_150_bytes", QByteArray(150, 'r'), {QByteArray(99, 'r'), QByteArray(51, 'r')}},
                                           // The read ends before the character that would not fit whole.
                                           RulesFileCase{"long_gb2312_line_cut_between_characters",
                                                         toCp936(kLongRule) + "\r\n",
                                                         {toCp936(kLongRule.left(49)), toCp936(kLongRule.mid(49))}},
                                           RulesFileCase{"long_line_cut_at_99_where_a_character_ends",
                                                         toCp936(QLatin1Char('x') + kLongRule),
                                                         {toCp936(QLatin1Char('x') + kLongRule.left(49)), toCp936(kLongRule.mid(49))}},
                                           // UTF-8 is converted first, and cut as the same text in GB2312 is.
                                           RulesFileCase{"utf8_file",
                                                         (QStringLiteral("规则一\n") + kLongRule).toUtf8(),
                                                         {cp936("规则一"), toCp936(kLongRule.left(49)), toCp936(kLongRule.mid(49))}},
                                           RulesFileCase{"ctrl_z_ends_the_text", cp936("规则\r\n\x1a"), {cp936("规则")}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesWindowTest, AUtf8FileAndALongLineShowWithoutGarbling) {
  folder.write(QStringLiteral("help.txt"), (QStringLiteral("规则一\n") + kLongRule + QStringLiteral("\n最后")).toUtf8());
  pressHelp();
  // The cut shows in the memo as a line break that the file does not have.
  EXPECT_EQ(shown(), QStringLiteral("规则一\n") + kLongRule.left(49) + QLatin1Char('\n') + kLongRule.mid(49) + QStringLiteral("\n最后"));
}

TEST_F(RulesWindowTest, AFifoInPlaceOfTheRulesShowsTheOpenErrorAtOnce) {
  const QString path = folder.file(QStringLiteral("help.txt"));
  // A plain blocking open of a FIFO without a writer would wait for ever, so a regression here
  // hangs the test instead of failing an expectation.
  if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) GTEST_SKIP() << "no FIFO here";
  pressHelp();
  ASSERT_EQ(notices.messages.size(), 1);
  EXPECT_EQ(notices.messages[0].text, QStringLiteral("打开文件出错!"));
  EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
}  // namespace cizhen
