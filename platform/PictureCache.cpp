#include "platform/PictureCache.h"

#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <optional>

namespace cizhen {

namespace {

// What tells one version of a file from the next without reading it: a file put in its place
// is another file, one written over keeps its inode but changes its size or time.
struct FileVersion {
  quint64 inode = 0;
  qint64 size = -1;
  qint64 modifiedSeconds = 0;
  qint64 modifiedNanoseconds = 0;
  bool operator==(const FileVersion&) const = default;
};

struct CachedPicture {
  FileVersion version;
  QImage picture;
};

// One stat call; std::nullopt when there is no such file.
std::optional<FileVersion> versionOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return FileVersion{static_cast<quint64>(status.st_ino), static_cast<qint64>(status.st_size), static_cast<qint64>(status.st_mtim.tv_sec),
                     static_cast<qint64>(status.st_mtim.tv_nsec)};
}

QImage decode(const QString& path) {
  const QImage image(path);
  return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage loadPicture(const QString& path) {
  static QMutex mutex;
  static QHash<QString, CachedPicture> cache;
  const std::optional<FileVersion> version = versionOf(path);
  const QMutexLocker lock(&mutex);
  if (!version) {
    cache.remove(path);
    return {};
  }
  auto found = cache.find(path);
  if (found != cache.end() && found->version == *version) return found->picture;
  const QImage picture = decode(path);
  cache.insert(path, {*version, picture});
  return picture;
}

}  // namespace cizhen
