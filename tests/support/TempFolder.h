#pragma once
// A scratch folder that a test may make the current directory; the old one comes back after.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace cizhen::testing {

class TempFolder {
 public:
  TempFolder() : previous_(QDir::currentPath()) {}
  ~TempFolder() { QDir::setCurrent(previous_); }

  QString path() const { return folder_.path(); }
  QString file(const QString& name) const { return folder_.filePath(name); }
  void enter() const { QDir::setCurrent(folder_.path()); }

  QString write(const QString& name, const QByteArray& content) const {
    QFile file(folder_.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
  }

 private:
  QTemporaryDir folder_;
  QString previous_;
};

}  // namespace cizhen::testing
