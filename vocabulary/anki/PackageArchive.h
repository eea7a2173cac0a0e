#pragma once
// The zip archive of a package, read with bounds: a package comes from anywhere, and a zip
// may claim any number of files, hide a bomb that unpacks to gigabytes, or name files outside
// the folder it would be unpacked into. Nothing is unpacked to disk: a file is read into memory.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

#include "vocabulary/WordEntries.h"

class QIODevice;
class QuaZip;

namespace cizhen {

// A file's bytes out of an archive, or why they were not read.
struct Unpacked {
  std::optional<QByteArray> bytes;
  QString refusal;
};

class PackageArchive {
 public:
  explicit PackageArchive(QIODevice& device);
  ~PackageArchive();
  PackageArchive(const PackageArchive&) = delete;
  PackageArchive& operator=(const PackageArchive&) = delete;

  // Reads the archive's list of files; empty when it is a zip of at most limits.packageFiles
  // files whose names all stay inside the package, else why it is refused.
  QString open(const ReadingLimits& limits);

  bool contains(const QString& name) const { return sizes_.contains(name); }
  // The file named `name`, when it unpacks to at most `limit` bytes and whole.
  Unpacked read(const QString& name, qint64 limit);

 private:
  std::unique_ptr<QuaZip> zip_;
  QHash<QString, quint64> sizes_;  // as the archive's list gives them
};

// Whether a file of this name, unpacked, would land outside the folder it is unpacked into:
// an absolute path, a drive, or a ".." step.
bool leavesThePackage(const QString& name);

}  // namespace cizhen
