// The game opens a data file by bare name: the current directory's file wins, else the data
// folder's, else the current directory's path (where opening then fails). The answer follows
// the current directory and the data folder as they change.

#include <gtest/gtest.h>

#include <QDir>

#include "platform/DataFiles.h"
#include "support/TempFolder.h"

namespace cizhen {
namespace {

class DataFilesTest : public ::testing::Test {
 protected:
  ~DataFilesTest() override { setDataDirectory({}); }
  testing::TempFolder shipped, player, elsewhere;
};

TEST_F(DataFilesTest, TheCurrentDirectoryWinsAndTheAnswerFollowsIt) {
  shipped.write(QStringLiteral("Bitmap1.bmp"), "shipped");
  setDataDirectory(shipped.path());
  player.enter();
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap1.bmp")), shipped.file(QStringLiteral("Bitmap1.bmp")));
  player.write(QStringLiteral("Bitmap1.bmp"), "the player's own");
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap1.bmp")), QDir::current().absoluteFilePath(QStringLiteral("Bitmap1.bmp")));
  elsewhere.enter();
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap1.bmp")), shipped.file(QStringLiteral("Bitmap1.bmp")));
  EXPECT_EQ(findDataFile(QStringLiteral("missing.wav")), QDir::current().absoluteFilePath(QStringLiteral("missing.wav")));
  QDir().mkdir(QStringLiteral("Bitmap1.bmp"));  // a folder of that name is not the file
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap1.bmp")), shipped.file(QStringLiteral("Bitmap1.bmp")));
}

TEST_F(DataFilesTest, ARelativeDataFolderIsTakenFromTheCurrentDirectory) {
  QDir(player.path()).mkdir(QStringLiteral("media"));
  player.write(QStringLiteral("media/Bitmap2.bmp"), "shipped");
  setDataDirectory(QStringLiteral("media"));
  player.enter();
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap2.bmp")), QDir::current().absoluteFilePath(QStringLiteral("media/Bitmap2.bmp")));
  elsewhere.enter();
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap2.bmp")), QDir::current().absoluteFilePath(QStringLiteral("Bitmap2.bmp")));
}

}  // namespace
}  // namespace cizhen
