// How text files are cut into lines: 99 bytes a read, "\n" or "\r\n" ends a line.

#include <gtest/gtest.h>

#include <QList>

#include "platform/TextLineReader.h"

namespace cizhen {
namespace {

QList<QByteArray> linesOf(const QByteArray& content) {
  QList<QByteArray> lines;
  TextLineReader reader(content);
  for (QByteArray line; reader.next(line);) lines.append(line);
  return lines;
}

struct ReadCase {
  const char* name;
  QByteArray content;
  QList<QByteArray> lines;
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }


class TextLineReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextLineReaderTest, CutsLines) { EXPECT_EQ(linesOf(GetParam().content), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    TextFiles, TextLineReaderTest,
    ::testing::Values(
        ReadCase{"empty_file", "", {}},
        ReadCase{"trailing_line_end_adds_nothing", "a\nb\n", {"a", "b"}},
        ReadCase{"last_line_without_line_end", "a\nlast", {"a", "last"}},
        ReadCase{"crlf_line_ends", "a\r\nb\r\n", {"a", "b"}},
        ReadCase{"lone_carriage_return_is_text", "a\rb\n", {"a\rb"}},
        ReadCase{"empty_lines_kept", "\n\nx", {"", "", "x"}},
        ReadCase{"150_bytes_read_as_99_and_51", QByteArray(150, 'x') + "\n", {QByteArray(99, 'x'), QByteArray(51, 'x')}},
        ReadCase{"exactly_99_bytes_is_one_line", QByteArray(99, 'y') + "\r\nz", {QByteArray(99, 'y'), "z"}},
        ReadCase{"nul_bytes_stay_in_the_line", QByteArray("a\0b\n", 4), {QByteArray("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLineReader, MissingFileCannotBeOpened) {
  EXPECT_FALSE(TextLineReader::readFile(QStringLiteral("/nonexistent/folder/help.txt")).has_value());
}

}  // namespace
}  // namespace cizhen
