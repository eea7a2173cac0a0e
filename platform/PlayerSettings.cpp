#include "platform/PlayerSettings.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QVariantMap>
#include <utility>

#include "platform/Notices.h"

namespace cizhen {

namespace {

// What is kept of the settings when the file is not read: this run's, in memory.
struct Fallback {
  QMutex mutex;
  QVariantMap values;
  QString untold;  // lines the player has not been told yet
  bool toldUnread = false;
  bool toldUnwritten = false;
};

Fallback& fallback() {
  static Fallback kept;
  return kept;
}

void tellOnce(bool& told, const QString& line) {
  if (std::exchange(told, true)) return;
  QString& untold = fallback().untold;
  untold += untold.isEmpty() ? line : QLatin1Char('\n') + line;
}

// No file yet, or a regular file (through a link too): the settings may be read and written.
bool isRegularFileOrNone(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return true;
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

QString PlayerSettings::filePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("cizhen/cizhen.conf"));
}

PlayerSettings::PlayerSettings() {
  const QString path = filePath();
  // The same file, and the same format, as QSettings("cizhen", "cizhen") uses on Linux; named
  // outright, so that no other file (the folder-wide and system-wide ones) is opened either.
  if (isRegularFileOrNone(path)) {
    file_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return;
  }
  QMutexLocker lock(&fallback().mutex);
  tellOnce(fallback().toldUnread,
           QStringLiteral("设置文件 %1 不是普通文件（管道、设备、文件夹或断了的链接），没有读它：这次用默认设置，改动也不保存").arg(path));
}

PlayerSettings::~PlayerSettings() = default;

QVariant PlayerSettings::value(const QString& key, const QVariant& fallbackValue) const {
  if (file_) return file_->value(key, fallbackValue);
  QMutexLocker lock(&fallback().mutex);
  return fallback().values.value(key, fallbackValue);
}

void PlayerSettings::setValue(const QString& key, const QVariant& value) {
  if (!file_) {
    QMutexLocker lock(&fallback().mutex);
    fallback().values.insert(key, value);
    return;
  }
  file_->setValue(key, value);
  written();
}

void PlayerSettings::clear() {
  if (!file_) {
    QMutexLocker lock(&fallback().mutex);
    fallback().values.clear();
    return;
  }
  file_->clear();
  written();
}

void PlayerSettings::written() {
  file_->sync();
  if (file_->status() == QSettings::NoError) return;
  QMutexLocker lock(&fallback().mutex);
  tellOnce(fallback().toldUnwritten, QStringLiteral("设置写不进 %1：这次的改动下次启动时不在了").arg(file_->fileName()));
}

QString PlayerSettings::untoldProblem() {
  QMutexLocker lock(&fallback().mutex);
  return std::exchange(fallback().untold, QString());
}

void tellSettingsProblem(Notices& notices) {
  if (const QString problem = PlayerSettings::untoldProblem(); !problem.isEmpty()) notices.messageBox(problem, QStringLiteral("出错信息"));
}

}  // namespace cizhen
