#include <gtest/gtest.h>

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
  EXPECT_EQ(toCp936(QStringLiteral("a😀b")), QByteArray("a?b"));
  EXPECT_EQ(toCp936(QStringLiteral("ok")), QByteArray("ok"));
}

TEST(Cp936, DecodesTheGameTexts) {
  EXPECT_EQ(fromCp936(cp936("打开文件出错!")), QStringLiteral("打开文件出错!"));
  EXPECT_EQ(cp936("兵工厂"), QByteArray("\xb1\xf8\xb9\xa4\xb3\xa7"));
}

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
