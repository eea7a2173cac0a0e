// The game's font names: a name that stands for one free face is asked for by the family it
// comes to, and draws exactly as the name itself would; a name with several substitutes keeps
// its name, so its later substitutes still draw what the first cannot.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "platform/Fonts.h"

namespace cizhen {
namespace {

QImage drawn(const QFont& font, const QString& text) {
  QImage image(420, 90, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  return image;
}

struct FontCase {
  int pixels;
  bool bold;
  bool italic;
};

class OneSubstituteTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(OneSubstituteTest, TheWindowFaceDrawsAsItsNameWould) {
  const FontCase look = GetParam();
  const QString hei = QStringLiteral("黑体");
  QFont asked = gameFontPixels(hei, look.pixels);
  QFont byName(hei);
  byName.setPixelSize(look.pixels);
  for (QFont* font : {&asked, &byName}) {
    font->setBold(look.bold);
    font->setItalic(look.italic);
  }
  EXPECT_EQ(asked.family(), QFontInfo(byName).family());
  EXPECT_NE(asked.family(), hei);  // no machine here has a face of that name
  const QString text = QStringLiteral("WD 网络版V1.0：古有围棋、象棋！（第 1 词起）");
  EXPECT_EQ(drawn(asked, text), drawn(byName, text));
}

INSTANTIATE_TEST_SUITE_P(Fonts, OneSubstituteTest,
                         ::testing::Values(FontCase{64, true, false}, FontCase{27, false, false}, FontCase{16, false, true},
                                           FontCase{13, false, false}, FontCase{11, false, false}));

TEST(Fonts, ANameWithSeveralSubstitutesKeepsItsName) {
  for (const char* name : {"宋体", "华文行楷", "华文中宋", "华文细黑"})
    EXPECT_EQ(gameFontPixels(QString::fromUtf8(name), 13).family(), QString::fromUtf8(name)) << name;
}

}  // namespace
}  // namespace cizhen
