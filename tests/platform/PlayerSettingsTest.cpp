// The player's settings file: read and written when it is a regular file (or there is none
// yet); anything else in its place is never opened, and the run goes on with the defaults; a
// write that fails is told, once.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/PlayerSettings.h"
#include "support/TempFolder.h"

namespace cizhen {
namespace {

// The settings of a home of the test's own, for as long as it lives.
class SettingsHome {
 public:
  SettingsHome() : previous_(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path())); }
  ~SettingsHome() { qputenv("XDG_CONFIG_HOME", previous_); }
  QString path() const { return home_.path(); }

 private:
  testing::TempFolder home_;
  QByteArray previous_;
};

TEST(PlayerSettings, AreKeptInTheFileBetweenRuns) {
  const SettingsHome home;
  EXPECT_EQ(PlayerSettings::filePath(), home.path() + QStringLiteral("/cizhen/cizhen.conf"));
  PlayerSettings().setValue(QStringLiteral("voice/on"), false);
  EXPECT_EQ(PlayerSettings().value(QStringLiteral("voice/on"), true), false);
  QFile file(PlayerSettings::filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("on=false"));
  EXPECT_TRUE(PlayerSettings::untoldProblem().isEmpty());
}

// A FIFO in the file's place once held the game before its first window for ever; a folder or a
// device is no settings file either.
TEST(PlayerSettings, AnythingButARegularFileIsNeverOpenedAndTheDefaultsServe) {
  const SettingsHome home;
  const QString path = PlayerSettings::filePath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  EXPECT_EQ(PlayerSettings().value(QStringLiteral("voice/on"), true), true);
  const QString told = PlayerSettings::untoldProblem();
  EXPECT_TRUE(told.contains(QStringLiteral("不是普通文件")) && told.contains(path)) << told.toStdString();
  PlayerSettings().setValue(QStringLiteral("voice/on"), false);  // kept for this run only
  EXPECT_EQ(PlayerSettings().value(QStringLiteral("voice/on"), true), false);
  EXPECT_TRUE(PlayerSettings::untoldProblem().isEmpty()) << "told once";
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  PlayerSettings().clear();

  QFile::remove(path);
  ASSERT_TRUE(QDir().mkdir(path));  // a folder: not read, and told no more than once a run
  EXPECT_EQ(PlayerSettings().value(QStringLiteral("voice/on"), true), true);
  EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(PlayerSettings, AFailedWriteIsToldOnce) {
  const SettingsHome home;
  // The settings' folder cannot be made: a file stands in its place.
  QFile blocker(QDir(home.path()).filePath(QStringLiteral("cizhen")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  PlayerSettings().setValue(QStringLiteral("voice/on"), false);
  const QString told = PlayerSettings::untoldProblem();
  EXPECT_TRUE(told.contains(QStringLiteral("写不进")) && told.contains(PlayerSettings::filePath())) << told.toStdString();
  PlayerSettings().setValue(QStringLiteral("voice/on"), true);
  EXPECT_TRUE(PlayerSettings::untoldProblem().isEmpty()) << "told once";
}

}  // namespace
}  // namespace cizhen
