// Pictures are decoded once and given out again while their file is unchanged; a file that
// changes gives its new picture, a file that goes gives none.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>

#include "platform/PictureCache.h"
#include "support/TempFolder.h"

namespace cizhen {
namespace {

// One flat colour over the whole image, so checking pixel (0, 0) is enough to tell which picture
// was loaded.
QImage filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(PictureCache, GivesTheSamePictureWhileTheFileIsUnchanged) {
  const testing::TempFolder folder;
  const QString path = folder.file(QStringLiteral("Bitmap1.bmp"));
  ASSERT_TRUE(filled(4, 3, Qt::red).convertToFormat(QImage::Format_RGB888).save(path, "BMP"));
  const QImage first = loadPicture(path);
  const QImage again = loadPicture(path);
  EXPECT_EQ(first.format(), QImage::Format_RGB32);
  EXPECT_EQ(first.pixel(0, 0), qRgb(255, 0, 0));
  // Copies of a QImage that share their data have the same cacheKey, while a second decoding would
  // get a new one even with equal pixels.
  EXPECT_EQ(again.cacheKey(), first.cacheKey()) << "decoded once, shared after";
}

// Each case changes one sign of a new file and keeps the other. In a 24-bit BMP a row of 4 pixels
// takes 12 bytes and a row of 5 takes 16 with padding, so three rows make the file 12 bytes longer
// under an unchanged time.
struct ChangeCase {
  const char* name;
  QImage replacement;
  bool sameTime;  // written back with the old file's time of last change
};
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class PictureChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PictureChangeTest, AChangedFileGivesItsNewPicture) {
  const testing::TempFolder folder;
  const QString path = folder.file(QStringLiteral("Bitmap2.bmp"));
  ASSERT_TRUE(filled(4, 3, Qt::red).save(path, "BMP"));
  // Set explicitly a minute back, so the outcome does not hang on how quickly the two saves follow
  // each other.
  const QDateTime written = QDateTime::currentDateTime().addSecs(-60);
  {
    // ReadWrite keeps the picture's bytes, where WriteOnly alone would empty the file; setFileTime
    // needs it open.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
  }
  // Loads the red picture first; without this the later load would be a first decoding and prove
  // nothing about change.
  ASSERT_EQ(loadPicture(path).pixel(0, 0), qRgb(255, 0, 0));

  ASSERT_TRUE(GetParam().replacement.save(path, "BMP"));
  QFile file(path);
  // Comes after the save, which itself stamps the file with the current time.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
              file.setFileTime(GetParam().sameTime ? written : written.addSecs(1), QFileDevice::FileModificationTime));
  file.close();
  const QImage changed = loadPicture(path);
  EXPECT_EQ(changed.size(), GetParam().replacement.size());
  EXPECT_EQ(changed.pixel(0, 0), qRgb(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(PictureCache, PictureChangeTest,
                         ::testing::Values(ChangeCase{"same_size_new_time", filled(4, 3, Qt::blue), false},
                                           ChangeCase{"new_size_same_time", filled(5, 3, Qt::blue), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureCache, AFileThatIsMissingOrGoneGivesNoPicture) {
  const testing::TempFolder folder;
  const QString path = folder.file(QStringLiteral("Bitmap3.bmp"));
  EXPECT_TRUE(loadPicture(path).isNull());
  ASSERT_TRUE(filled(4, 3, Qt::red).save(path, "BMP"));
  // The null answer for the missing file must not stick to the path once a file is there.
  EXPECT_FALSE(loadPicture(path).isNull());
  ASSERT_TRUE(QFile::remove(path));
  // The picture just loaded from this path must not outlive its file.
  EXPECT_TRUE(loadPicture(path).isNull());
  EXPECT_TRUE(loadPicture(folder.write(QStringLiteral("Bitmap4.bmp"), "not a picture")).isNull());
}

}  // namespace
}  // namespace cizhen
