// The game opens a data file by bare name: the file in the folder the game was started from wins,
// else the data folder's, else the start folder's path (where opening then fails). A later
// current directory, such as the folder a file dialog visited, never supplies one.

#include <gtest/gtest.h>

#include <QDir>

#include "platform/DataFiles.h"
#include "support/TempFolder.h"

namespace cizhen {
namespace {

class DataFilesTest : public ::testing::Test {
 protected:
  DataFilesTest() { setStartDirectory(player.path()); }
  ~DataFilesTest() override {
    setDataDirectory({});
    setStartDirectory({});
  }
  testing::TempFolder shipped, player, visited;
};

TEST_F(DataFilesTest, TheStartFolderWinsAndTheAnswerFollowsTheDataFolder) {
  shipped.write(QStringLiteral("Bitmap1.bmp"), "shipped");
  setDataDirectory(shipped.path());
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap1.bmp")), shipped.file(QStringLiteral("Bitmap1.bmp")));
  player.write(QStringLiteral("Bitmap1.bmp"), "the player's own");
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap1.bmp")), player.file(QStringLiteral("Bitmap1.bmp")));
  EXPECT_EQ(findDataFile(QStringLiteral("missing.wav")), player.file(QStringLiteral("missing.wav")));
  QFile::remove(player.file(QStringLiteral("Bitmap1.bmp")));
  QDir(player.path()).mkdir(QStringLiteral("Bitmap1.bmp"));  // a folder of that name is not the file
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap1.bmp")), shipped.file(QStringLiteral("Bitmap1.bmp")));
}

// Once, after a word list was imported from a folder, a "help.txt" there replaced
// the rules and a "Bitmap610.bmp" there the red soldiers.
TEST_F(DataFilesTest, AFolderVisitedLaterNeverSuppliesTheGamesFiles) {
  shipped.write(QStringLiteral("help.txt"), "the rules");
  setDataDirectory(shipped.path());
  for (const char* name : {"help.txt", "Bitmap610.bmp"}) visited.write(QString::fromLatin1(name), "a stranger's");
  visited.enter();
  EXPECT_EQ(findDataFile(QStringLiteral("help.txt")), shipped.file(QStringLiteral("help.txt")));
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap610.bmp")), player.file(QStringLiteral("Bitmap610.bmp")));
}

// The start folder is the working directory the program was started in, remembered then.
TEST_F(DataFilesTest, TheStartFolderIsRememberedAtStartUp) {
  setStartDirectory({});
  const QString atStartUp = startDirectory();
  EXPECT_FALSE(atStartUp.isEmpty());
  visited.enter();
  EXPECT_EQ(startDirectory(), atStartUp);
  EXPECT_NE(QDir::currentPath(), atStartUp);
}

TEST_F(DataFilesTest, ARelativeDataFolderIsTakenFromTheStartFolder) {
  QDir(player.path()).mkdir(QStringLiteral("media"));
  player.write(QStringLiteral("media/Bitmap2.bmp"), "shipped");
  setDataDirectory(QStringLiteral("media"));
  visited.enter();
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap2.bmp")), player.file(QStringLiteral("media/Bitmap2.bmp")));
  setStartDirectory(visited.path());
  EXPECT_EQ(findDataFile(QStringLiteral("Bitmap2.bmp")), visited.file(QStringLiteral("Bitmap2.bmp")));
}

}  // namespace
}  // namespace cizhen
