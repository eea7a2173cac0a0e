#pragma once
// The open-file dialog, behind an interface so tests can answer it.

#include <QString>
#include <optional>

class QWidget;

namespace cizhen {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen file's path, or nothing when the player cancels. `filter` is in Qt's spelling,
  // "description (*.pattern)".
  virtual std::optional<QString> chooseFile(QWidget* parent, const QString& filter) = 0;
  // The next dialog opens on this file, chosen already.
  virtual void suggest(const QString& path) = 0;
};

}  // namespace cizhen
