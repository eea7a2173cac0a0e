#pragma once

#include "platform/FileChooser.h"

namespace cizhen {

// Opens where the last file was chosen; the first time in the shipped word lists' folder.
class QtFileChooser final : public FileChooser {
 public:
  std::optional<QString> chooseFile(QWidget* parent, const QString& filter) override;
  void suggest(const QString& path) override { suggested_ = path; }

 private:
  QString lastFolder_;
  QString suggested_;
};

}  // namespace cizhen
