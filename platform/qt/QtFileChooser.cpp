#include "platform/qt/QtFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <utility>

#include "platform/DataFiles.h"

namespace cizhen {

namespace {

// Wide enough that the name, size, type and date columns show whole, and tall enough for a
// dozen files, at the 96-dpi sizes of the game's windows.
constexpr QSize kDialogSize{820, 500};

// The file list in its details view, each column as wide as its contents: Qt's own dialog
// otherwise cuts the sizes and dates ("12....KiB", "4 Jan 2...8:17").
void fitColumns(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

}  // namespace

std::optional<QString> QtFileChooser::chooseFile(QWidget* parent, const QString& filter) {
  QString folder = lastFolder_;
  QString file;
  if (!suggested_.isEmpty()) {  // a file: the dialog selects it
    const QFileInfo suggested(std::exchange(suggested_, QString()));
    folder = suggested.absolutePath();
    file = suggested.fileName();
  }
  if (folder.isEmpty()) {
    const QString words = QDir(dataDirectory()).filePath(QStringLiteral("words"));
    folder = QFileInfo(words).isDir() ? words : QDir::currentPath();
  }
  // Qt's own dialog, also on a desktop with a dialog of its own: the one whose words come from
  // Qt's Chinese translations and whose columns are fitted here.
  QFileDialog dialog(parent, QString(), folder, filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!file.isEmpty()) dialog.selectFile(file);
  fitColumns(dialog);
  dialog.resize(kDialogSize);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().constFirst();
  lastFolder_ = QFileInfo(path).absolutePath();
  return path;
}

}  // namespace cizhen
