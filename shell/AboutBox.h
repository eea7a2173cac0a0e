#pragma once
// The about box (TAboutBox): the program's picture and its version.

#include <QDialog>

namespace cizhen {

class TAboutBox final : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  int showModal() { return exec(); }
};

}  // namespace cizhen
