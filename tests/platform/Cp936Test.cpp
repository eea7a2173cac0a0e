#include <gtest/gtest.h>

#include <QStringList>
#include <thread>

#include "platform/Cp936.h"

namespace cizhen {
namespace {

TEST(Cp936, RoundTripsChineseAndAscii) {
  const QString text = QStringLiteral("n. 苹果；abandon 放弃！");
  const QByteArray bytes = toCp936(text);
  EXPECT_EQ(bytes.left(9), QByteArray("n. \xc6\xbb\xb9\xfb\xa3\xbb"));
  EXPECT_EQ(fromCp936(bytes), text);
}

TEST(Cp936, UnmappableCharacterBecomesQuestionMark) {
  // The emoji takes two UTF-16 units in a QString but must give one question mark, not two.
  EXPECT_EQ(toCp936(QStringLiteral("a😀b")), QByteArray("a?b"));
  EXPECT_EQ(toCp936(QStringLiteral("ok")), QByteArray("ok"));
}

TEST(Cp936, DecodesTheGameTexts) {
  EXPECT_EQ(fromCp936(cp936("打开文件出错!")), QStringLiteral("打开文件出错!"));
  EXPECT_EQ(cp936("兵工厂"), QByteArray("\xb1\xf8\xb9\xa4\xb3\xa7"));
}

// Every two-byte code the game can show comes back as itself: the lead bytes 81..fe with the
// trail bytes 40..7e and 80..fe, GB2312's 7,445 characters among them.
TEST(Cp936, EveryTwoByteCodeRoundTripsExactly) {
  int codes = 0;
  QStringList wrong;
  for (int lead = 0x81; lead <= 0xfe; ++lead) {
    for (int trail = 0x40; trail <= 0xfe; ++trail) {
      if (trail == 0x7f) continue;
      const QByteArray code = QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail);
      const QString shown = fromCp936(code);
      ++codes;
      if (shown.size() != 1 || shown[0] == QChar::ReplacementCharacter || toCp936(shown) != code)
        wrong.append(QString::fromLatin1(code.toHex()) + u'>' + QString::fromLatin1(toCp936(shown).toHex()));
    }
  }
  EXPECT_EQ(codes, 126 * 190);
  EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " codes: " << wrong.mid(0, 12).join(u' ').toStdString();
  EXPECT_EQ(toCp936(QStringLiteral("€ḿǹ")), QByteArray("\xa2\xe3\xa8\xbc\xa8\xbf"));
}

// What a text holds never vanishes from what is shown: a lead byte without its trail byte shows
// as U+FFFD, also at the very end, and the byte after it is read on its own. CP936 has no
// four-byte forms, so a lead byte before a digit is no start of one.
struct ShownCase {
  const char* name;
  QByteArray bytes;
  QString shown;
};
void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class Cp936ShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Cp936ShownTest, ShowsEveryByte) { EXPECT_EQ(fromCp936(GetParam().bytes), GetParam().shown); }

const QString kReplaced(QChar::ReplacementCharacter);

INSTANTIATE_TEST_SUITE_P(Cp936, Cp936ShownTest,
                         ::testing::Values(ShownCase{"whole_codes", "n. \xc6\xbb\xb9\xfb", QStringLiteral("n. 苹果")},
                                           ShownCase{"lone_lead_byte_at_the_end", "ab\xb1", QStringLiteral("ab") + kReplaced},
                                           ShownCase{"lone_lead_byte_before_a_digit_at_the_end",
                                                     "ab\xb1"
                                                     "5",
                                                     QStringLiteral("ab") + kReplaced + u'5'},
                                           ShownCase{"lone_lead_byte_before_a_digit",
                                                     "\xb1"
                                                     "5x",
                                                     kReplaced + QStringLiteral("5x")},
                                           ShownCase{"no_four_byte_form", "\x81\x30\x81\x30", kReplaced + u'0' + kReplaced + u'0'},
                                           ShownCase{"lone_lead_byte_before_a_line_end", "\xb1\n1", kReplaced + QStringLiteral("\n1")},
                                           ShownCase{"bytes_that_are_no_lead", "\x80\xff", kReplaced + kReplaced},
                                           ShownCase{"lead_byte_before_a_space", "\xb1 \xb1\xf8", kReplaced + QStringLiteral(" 兵")}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each thread keeps its converters: what one text leaves in them (an error, a character cut
// off at its end) must not reach the next text. A new thread starts with fresh converters.
TEST(Cp936, AConversionDoesNotDependOnTheTextBefore) {
  QString loneHalf = QStringLiteral("a");
  loneHalf.append(QChar(0xd83d));  // the first half of a pair, and nothing after it
  const auto onAFreshThread = [](auto convert) {
    decltype(convert()) result;
    std::thread([&] { result = convert(); }).join();
    return result;
  };
  const QString texts[] = {QStringLiteral("😀"), loneHalf, QStringLiteral("兵工厂"), QStringLiteral("ok")};
  for (const QString& before : texts) {
    for (const QString& text : texts) {
      toCp936(before);
      EXPECT_EQ(toCp936(text), onAFreshThread([&] { return toCp936(text); })) << qPrintable(before) << " then " << qPrintable(text);
    }
  }
  const QByteArray bytes[] = {QByteArray("\xb1"), QByteArray("\x81\x30"), QByteArray("\xb1\xf8"), QByteArray("ab")};
  for (const QByteArray& before : bytes) {
    for (const QByteArray& text : bytes) {
      fromCp936(before);
      EXPECT_EQ(fromCp936(text), onAFreshThread([&] { return fromCp936(text); }))
          << before.toHex().constData() << " then " << text.toHex().constData();
    }
  }
  EXPECT_EQ(cp936("兵工厂"), QByteArray("\xb1\xf8\xb9\xa4\xb3\xa7")) << "kept once converted";
  char reused[] = "ab";
  EXPECT_EQ(cp936(reused), QByteArray("ab"));
  reused[0] = 'x';
  EXPECT_EQ(cp936(reused), QByteArray("xb")) << "kept by text, not by where it is stored";
}

}  // namespace
}  // namespace cizhen
