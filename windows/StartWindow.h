#pragma once
// The start window: the title, the game options, the player's name, and the menu
// that opens every other window.

#include <QMainWindow>
#include <functional>
#include <optional>

#include "shell/StartOptions.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;

namespace cizhen {

class MissedWordsBook;
class Notices;
class Voice;
struct ProgramWindows;
struct WordsInPlay;

// What the start window's menu reaches besides the other windows.
struct StartWindowServices {
  Voice& voice;                  // "读单词" switches it
  MissedWordsBook& missedWords;  // "错词本", "清空错词本"
  Notices& notices;
  const WordsInPlay& words;  // the list named under the title
  // The words of that list due today; nothing while the review record is not open yet.
  std::function<std::optional<int>()> dueWordCount = nullptr;
  std::function<void()> showProgress = nullptr;  // "学习进度"
};

class StartWindow final : public QMainWindow {
  Q_OBJECT
 public:
  StartWindow(ProgramWindows& windows, StartWindowServices services);

  const GameOptions& options() const { return options_; }
  // The player's name from the name box, which heads the local notice of each chat line sent.
  QString playerName() const;

  // The handlers of the window's events, buttons and menu entries.
  void FormActivate() { resetOptions(); }
  void Button1Click() { chooseFont(); }
  void Button2Click() { chooseDifficulty(1); }
  void Button3Click() { chooseDifficulty(2); }
  void Button4Click() { chooseDifficulty(3); }
  void Button5Click() { chooseOpponent(); }
  void Button6Click() { choosePractice(); }
  void N1Click() { openWordList(); }
  void N2Click() { openBattle(); }
  void N3Click() { openRules(); }
  void N4Click() { openAbout(); }
  void Exit1Click() { close(); }
  void VoiceClick(bool on) { switchVoice(on); }
  void MissedClick() { openMissedWords(); }
  void ClearMissedClick() { clearMissedWords(); }
  void ProgressClick() { openProgress(); }
  void MemoryChoiceClick(bool on) { chooseWordsByMemory(on); }

  // Every option back to its first value, as at start-up; the level is the one chosen last.
  void resetOptions();
  // "字体": the next board font.
  void chooseFont();
  // "难度1" to "难度3", and the practice level 0; kept for the next start.
  void chooseDifficulty(int difficulty);
  // "选对手": the next opponent.
  void chooseOpponent();
  // "练习": the practice level, difficulty 0, with a line on what it changes.
  void choosePractice();
  // "选新单词": the word-list window, then the list it left named here.
  void openWordList();
  // "随带词表": a shipped list imported at once, by its title, and named here.
  void chooseShippedList(const QString& path);
  void openBattle();
  void openRules();
  void openAbout();
  // "读单词": the voice on or off, kept for the next start.
  void switchVoice(bool on);
  // "错词本": the book in the word-list window; an empty book is only said to be empty.
  void openMissedWords();
  // "清空错词本", after a question.
  void clearMissedWords();
  // "学习进度": the progress window.
  void openProgress();
  // "按记忆选词": games against the computer take their words by the learner's memory; kept for
  // the next start.
  void chooseWordsByMemory(bool on);

  // The list the table starts with, and the line that says a shipped list stood in.
  void showStartingWords(const QString& notice);
  // "今天该复习 N 个词" for the list in use.
  void showDueWords();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenu();
  void buildShippedListsMenu(QMenu& file);
  void buildControls(QWidget* client);
  void showStatus();
  // What the practice level changes, said when it is chosen or comes back at a start.
  QString practiceStatus() const;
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
  QLabel* dueWords_ = nullptr;
  QLabel* soundNotice_ = nullptr;
  QAction* voiceSwitch_ = nullptr;
};
using TForm1 = StartWindow;

}  // namespace cizhen
