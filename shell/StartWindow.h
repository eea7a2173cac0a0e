#pragma once
// The start window (TForm1): the title, the game options, the player's name, and the menu
// that opens every other window.

#include <QMainWindow>

#include "shell/StartOptions.h"

class QLineEdit;
class QStatusBar;

namespace cizhen {

struct ProgramWindows;

class TForm1 final : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(ProgramWindows& windows);

  const GameOptions& options() const { return options_; }
  // The player's name from Edit5, which heads the local notice of each chat line sent.
  QString playerName() const;

  void FormActivate();
  void Button1Click() { chooseNextFont(options_); }
  void Button2Click() { options_.difficulty = 1; }
  void Button3Click() { options_.difficulty = 2; }
  void Button4Click() { options_.difficulty = 3; }
  void Button5Click();
  void Button6Click();  // "练习": the practice level, difficulty 0
  void N1Click();
  void N2Click();
  void N3Click();
  void N4Click();
  void Exit1Click() { close(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenu();
  void buildControls(QWidget* client);
  void showStatus();
  ProgramWindows& windows_;
  GameOptions options_;
  QString statusText_;
  bool activated_ = false;
  QLineEdit* Edit5 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
};

}  // namespace cizhen
