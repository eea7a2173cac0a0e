/*
 * Checks conversion between Unicode text and CP936 bytes in both directions, including a character
 * that CP936 lacks.
 */
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cizhen
