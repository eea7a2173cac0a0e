#pragma once
// The start window (TForm1): the title, the game options, the player's name, and the menu
// that opens every other window.

#include <QMainWindow>

#include "shell/StartOptions.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QStatusBar;

namespace cizhen {

class MissedWordsBook;
class Notices;
class Voice;
struct ProgramWindows;

// What the start window's menu reaches besides the other windows.
struct StartWindowServices {
  Voice& voice;               // "读单词" switches it
  MissedWordsBook& missedWords;  // "错词本", "清空错词本"
  Notices& notices;
};

class TForm1 final : public QMainWindow {
  Q_OBJECT
 public:
  TForm1(ProgramWindows& windows, StartWindowServices services);

  const GameOptions& options() const { return options_; }
  // The player's name from Edit5, which heads the local notice of each chat line sent.
  QString playerName() const;

  void FormActivate();
  void Button1Click();
  void Button2Click() { chooseDifficulty(1); }
  void Button3Click() { chooseDifficulty(2); }
  void Button4Click() { chooseDifficulty(3); }
  void Button5Click();
  void Button6Click();  // "练习": the practice level, difficulty 0
  void N1Click();
  void N2Click();
  void N3Click();
  void N4Click();
  void Exit1Click() { close(); }
  void VoiceClick(bool on);    // "读单词": the voice on or off, kept for the next start
  void MissedClick();          // "错词本": the book in the word-list window
  void ClearMissedClick();     // "清空错词本", after a question

  // The list the table starts with, and the line that says a shipped list stood in.
  void showStartingWords(const QString& notice);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenu();
  void buildControls(QWidget* client);
  void showStatus();
  void chooseDifficulty(int difficulty);
  // The chosen difficulty's button checked, the board font named under "字体".
  void showChoices();
  void showWordList();
  ProgramWindows& windows_;
  StartWindowServices services_;
  GameOptions options_;
  QString statusText_;
  bool activated_ = false;
  QLineEdit* Edit5 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QButtonGroup* difficultyButtons_ = nullptr;
  QLabel* fontName_ = nullptr;
  QLabel* wordList_ = nullptr;
  QLabel* wordNotice_ = nullptr;
  QAction* voiceSwitch_ = nullptr;
};

}  // namespace cizhen
