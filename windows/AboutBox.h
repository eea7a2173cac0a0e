#pragma once
// The about box: the program's picture and its version.

#include <QDialog>

namespace cizhen {

class AboutBox final : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
  int showModal() { return exec(); }
};
using TAboutBox = AboutBox;

}  // namespace cizhen
