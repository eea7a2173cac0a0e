// Which pictures a new game loads for the screen's density: the double-size ones beside the
// plain ones on a screen of 2 or 4 device pixels to a logical one, the plain ones on any other
// (the canvas enlarges them), and a player's own plain picture in the folder the game was started
// from is never hidden by a shipped double-size one.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "battle/BoardPictures.h"
#include "battle/Media.h"
#include "platform/DataFiles.h"
#include "support/TempFolder.h"

namespace cizhen {
namespace {

void writePicture(const testing::TempFolder& folder, const QString& name, QSize size, QColor colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  ASSERT_TRUE(picture.save(folder.file(name), "BMP"));
}

class PictureSetTest : public ::testing::Test {
 protected:
  PictureSetTest() {
    writePicture(shipped, QStringLiteral("Bitmap1.bmp"), {72, 35}, Qt::red);
    writePicture(shipped, QStringLiteral("Bitmap1@2x.bmp"), {144, 70}, Qt::blue);
    setDataDirectory(shipped.path());
    setStartDirectory(elsewhere.path());
  }
  ~PictureSetTest() override {
    setDataDirectory({});
    setStartDirectory({});
  }

  QImage headquartersAt(double devicePixelRatio) {
    BoardPictures pictures;
    loadPictures(pictures, devicePixelRatio);
    return pictures.picture(Picture::Site1);
  }

  testing::TempFolder shipped, player, elsewhere;
};

struct RatioCase {
  double ratio;
  bool doubleSize;
};

TEST_F(PictureSetTest, TheDoubleSizeSetServesEvenRatiosAndThePlainSetTheRest) {
  for (const RatioCase& c :
       {RatioCase{1.0, false}, RatioCase{1.5, false}, RatioCase{2.0, true}, RatioCase{3.0, false}, RatioCase{4.0, true}}) {
    const QImage picture = headquartersAt(c.ratio);
    EXPECT_EQ(picture.size(), c.doubleSize ? QSize(144, 70) : QSize(72, 35)) << c.ratio;
    EXPECT_EQ(picture.devicePixelRatio(), c.doubleSize ? 2.0 : 1.0) << c.ratio;
    EXPECT_EQ(picture.pixel(0, 0), c.doubleSize ? qRgb(0, 0, 255) : qRgb(255, 0, 0)) << c.ratio;
    EXPECT_EQ(picture.format(), QImage::Format_RGB32) << c.ratio;
  }
}

TEST_F(PictureSetTest, APlainPictureWithoutADoubleSizeOneIsUsedAsItIs) {
  QFile::remove(shipped.file(QStringLiteral("Bitmap1@2x.bmp")));
  EXPECT_EQ(headquartersAt(2.0).size(), QSize(72, 35));
  BoardPictures pictures;
  EXPECT_FALSE(loadPictures(pictures, 2.0).contains(QStringLiteral("Bitmap1.bmp"))) << "not reported missing";
}

TEST_F(PictureSetTest, APlayersOwnPlainPictureWinsOverTheShippedDoubleSizeOne) {
  writePicture(player, QStringLiteral("Bitmap1.bmp"), {72, 35}, Qt::green);
  setStartDirectory(player.path());
  const QImage picture = headquartersAt(2.0);
  EXPECT_EQ(picture.size(), QSize(72, 35));
  EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 255, 0));
}

}  // namespace
}  // namespace cizhen
