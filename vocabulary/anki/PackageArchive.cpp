/*
 * Lists a zip's files and reads single ones into memory within set limits. Opening fills the table
 * of names and sizes that reading consults, so it has to succeed first; before that no name is
 * found.
 */
#include "vocabulary/anki/PackageArchive.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QIODevice>
#include <QStringList>

namespace cizhen {

namespace {

constexpr qint64 kReadChunk = 256 * 1024;

QString megabytes(qint64 bytes) { return QString::number(bytes / (1024 * 1024)); }

QString tooLarge(const QString& name, qint64 limit) {
  return QStringLiteral("词包里的 %1 解压后太大：最多 %2 MB，没有导入").arg(name, megabytes(limit));
}

}  // namespace

bool leavesThePackage(const QString& name) {
  if (name.startsWith(u'/') || name.startsWith(u'\\')) return true;
  if (name.size() >= 2 && name[1] == u':') return true;  // C:...
  // Backslashes count as separators too: "a\..\b" has the step ".." and is caught, while "a..b" is
  // an ordinary name and passes.
  for (const QString& step : QString(name).replace(u'\\', u'/').split(u'/'))
    if (step == QLatin1String("..")) return true;
  return false;
}

PackageArchive::PackageArchive(QIODevice& device) : zip_(std::make_unique<QuaZip>(&device)) {}

PackageArchive::~PackageArchive() = default;

QString PackageArchive::open(const ReadingLimits& limits) {
  if (!zip_->open(QuaZip::mdUnzip)) return QStringLiteral("不是 Anki 词包：不是能打开的 zip 文件");
  const int count = zip_->getEntriesCount();
  // A negative count is QuaZip's sign of an error and is refused together with too large a count.
  if (count < 0 || count > limits.packageFiles) return QStringLiteral("词包里的文件太多：最多 %1 个，没有导入").arg(limits.packageFiles);
  int listed = 0;
  for (bool more = zip_->goToFirstFile(); more; more = zip_->goToNextFile()) {
    QuaZipFileInfo64 info;
    if (!zip_->getCurrentFileInfo(&info)) break;
    if (leavesThePackage(info.name)) return QStringLiteral("词包里的文件 %1 指向包外，没有导入").arg(info.name);
    if (++listed > count) break;  // the list holds more files than the archive's end record says
    sizes_.insert(info.name, info.uncompressedSize);
  }
  // Reaching the end of the list is not an error to QuaZip, so a nonzero code here means that the
  // walk itself failed.
  if (zip_->getZipError() != 0) return QStringLiteral("词包已损坏：zip 的文件列表读不出来");
  return {};
}

Unpacked PackageArchive::read(const QString& name, qint64 limit) {
  if (!contains(name)) return {{}, QStringLiteral("词包里没有 %1").arg(name)};
  // The list's size is the first check; the bytes that come out are counted all the same, for
  // an archive may give a wrong one.
  if (sizes_.value(name) > static_cast<quint64>(limit)) return {{}, tooLarge(name, limit)};
  if (!zip_->setCurrentFile(name, QuaZip::csSensitive)) return {{}, QStringLiteral("词包已损坏：%1 读不出来").arg(name)};
  QuaZipFile file(zip_.get());
  if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("词包已损坏：%1 打不开").arg(name)};
  QByteArray bytes;
  for (;;) {
    const QByteArray chunk = file.read(kReadChunk);
    if (chunk.isEmpty()) break;
    // Tested before the chunk is added, so the result never grows past the limit, and at most one
    // chunk of 256 KB is held beyond it.
    if (bytes.size() + chunk.size() > limit) return {{}, tooLarge(name, limit)};
    bytes += chunk;
  }
  // An empty chunk comes at the end of the file and also on a read error; atEnd tells them apart,
  // and must be asked while the file is still open.
  const bool whole = file.atEnd();
  file.close();
  // Closing checks the unpacked bytes against the archive's checksum.
  if (!whole || file.getZipError() != 0) return {{}, QStringLiteral("词包已损坏：%1 读不出来").arg(name)};
  return {std::move(bytes), {}};
}

}  // namespace cizhen
