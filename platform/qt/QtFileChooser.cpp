#include "platform/qt/QtFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>

#include "platform/DataFiles.h"

namespace cizhen {

std::optional<QString> QtFileChooser::chooseFile(QWidget* parent, const QString& filter) {
  QString folder = lastFolder_;
  if (!suggested_.isEmpty()) folder = std::exchange(suggested_, QString());  // a file: the dialog selects it
  if (folder.isEmpty()) {
    const QString words = QDir(dataDirectory()).filePath(QStringLiteral("words"));
    folder = QFileInfo(words).isDir() ? words : QDir::currentPath();
  }
  const QString path = QFileDialog::getOpenFileName(parent, QString(), folder, filter);
  if (path.isEmpty()) return std::nullopt;
  lastFolder_ = QFileInfo(path).absolutePath();
  return path;
}

}  // namespace cizhen
