// The pictures, sounds, rules text and word lists that ship with the game.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringDecoder>
#include <cstdlib>

#include "platform/DataFiles.h"
#include "platform/TextLineReader.h"

namespace cizhen {
namespace {

QByteArray shipped(const QString& name) {
  QFile file(QDir(dataDirectory()).filePath(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// Strictly GB2312: decodes without error, and to no private-use character (ICU maps some
// invalid bytes there without reporting them).
bool isCleanGb2312(const QByteArray& bytes) {
  QStringDecoder decoder("GB2312");
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return false;
  for (QChar c : text)
    if (c == QChar::ReplacementCharacter || (c.unicode() >= 0xe000 && c.unicode() <= 0xf8ff)) return false;
  return true;
}

TEST(ShippedData, SixteenPicturesFitACell) {
  const char* names[] = {"Bitmap1",   "Bitmap2",   "Bitmap3",   "Bitmap4",   "Bitmap5",   "Bitmap7",   "Bitmap8",   "Bitmap610",
                         "Bitmap611", "Bitmap612", "Bitmap613", "Bitmap620", "Bitmap621", "Bitmap622", "Bitmap623", "Bitmap624"};
  QList<QImage> pictures;
  for (const char* name : names) {
    const QImage picture(QDir(dataDirectory()).filePath(QString::fromLatin1(name) + ".bmp"));
    ASSERT_FALSE(picture.isNull()) << name;
    EXPECT_EQ(picture.size(), QSize(72, 35)) << name;
    for (const QImage& earlier : pictures) EXPECT_NE(picture, earlier) << name;
    pictures.append(picture);
  }
}

// Each picture again at twice the size for screens of twice the density: the same drawing,
// finer. Reduced to the plain size by averaging blocks of 2 × 2, it is close to the plain
// picture everywhere but at the sharper edges.
TEST(ShippedData, EveryPictureHasADoubleSizeTwin) {
  const char* names[] = {"Bitmap1",   "Bitmap2",   "Bitmap3",   "Bitmap4",   "Bitmap5",   "Bitmap7",   "Bitmap8",   "Bitmap610",
                         "Bitmap611", "Bitmap612", "Bitmap613", "Bitmap620", "Bitmap621", "Bitmap622", "Bitmap623", "Bitmap624"};
  for (const char* name : names) {
    const QImage plain(QDir(dataDirectory()).filePath(QString::fromLatin1(name) + ".bmp"));
    const QImage twin(QDir(dataDirectory()).filePath(QString::fromLatin1(name) + "@2x.bmp"));
    ASSERT_FALSE(twin.isNull()) << name;
    ASSERT_EQ(twin.size(), QSize(144, 70)) << name;
    long long difference = 0;
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) {
        int sum[3] = {0, 0, 0};
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            const QRgb p = twin.pixel(2 * x + dx, 2 * y + dy);
            sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
          }
        const QRgb p = plain.pixel(x, y);
        difference += std::abs(sum[0] / 4 - qRed(p)) + std::abs(sum[1] / 4 - qGreen(p)) + std::abs(sum[2] / 4 - qBlue(p));
      }
    // Averaged over the picture's pixels and channels: a few levels of 255, where another
    // drawing would be tens.
    EXPECT_LT(difference / (plain.width() * plain.height() * 3), 4) << name;
  }
}

TEST(ShippedData, SixSoundsArePcmWaves) {
  for (const char* name : {"newgame.wav", "putstone.wav", "goodbye.wav", "white4.wav", "blackwin.wav", "whitewin.wav"}) {
    const QByteArray wave = shipped(QString::fromLatin1(name));
    ASSERT_GT(wave.size(), 44) << name;
    EXPECT_EQ(wave.left(4), "RIFF") << name;
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ") << name;
    EXPECT_GT(wave.size(), 2000) << name;  // long enough to be heard
  }
}

TEST(ShippedData, RulesTextIsGb2312) {
  const QByteArray rules = shipped(QStringLiteral("help.txt"));
  EXPECT_GT(rules.size(), 500);
  EXPECT_TRUE(isCleanGb2312(rules));
}

// A word list: a title line, then a word line (marker byte " " or "9", then the word) and a
// meaning line (part of speech first) for every word.
TEST(ShippedData, WordListsFollowTheWordFileFormat) {
  const QDir words(QDir(dataDirectory()).filePath(QStringLiteral("words")));
  const QStringList files = words.entryList({QStringLiteral("*.txt")}, QDir::Files);
  ASSERT_GE(files.size(), 2);
  int longestList = 0;
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray content = shipped(QStringLiteral("words/") + name);
    EXPECT_TRUE(isCleanGb2312(content));
    TextLineReader reader(content);
    QByteArray line;
    ASSERT_TRUE(reader.next(line));  // title
    int count = 0, hard = 0;
    while (reader.next(line)) {
      ASSERT_GE(line.size(), 2);
      EXPECT_TRUE(line[0] == ' ' || line[0] == '9') << line.constData();
      hard += line[0] == '9';
      // Lower-case letters and hyphens; a capital only first, for the names of days and months.
      for (qsizetype i = 1; i < line.size(); ++i) {
        const char c = line[i];
        EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-' || (i == 1 && c >= 'A' && c <= 'Z')) << line.constData();
      }
      QByteArray meaning;
      ASSERT_TRUE(reader.next(meaning)) << "no meaning for " << line.constData();
      EXPECT_TRUE(meaning.contains(". ")) << meaning.constData();
      ++count;
    }
    EXPECT_GT(hard, 0);
    longestList = std::max(longestList, count);
  }
  EXPECT_GE(longestList, 60);
}

}  // namespace
}  // namespace cizhen
