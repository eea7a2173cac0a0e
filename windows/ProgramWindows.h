#pragma once
// The windows of a run. Each is a single instance owned by the program for the whole run;
// windows reach each other through this table, filled in as they are created. Only the start
// window is made at start-up; the windows that the menu opens are made the first time one of
// them is needed, so the start window is on the screen without waiting for them.

#include <functional>
#include <utility>

class QDialog;

namespace cizhen {

class StartWindow;
class AboutBox;
class WordListWindow;
class BattleWindow;
class RulesWindow;
class QuizWindow;

struct ProgramWindows {
  StartWindow* start = nullptr;
  AboutBox* about = nullptr;
  WordListWindow* wordList = nullptr;
  BattleWindow* battle = nullptr;
  RulesWindow* rules = nullptr;
  QuizWindow* quiz = nullptr;
  QDialog* progress = nullptr;            // made from its module when the player first opens it
  std::function<void()> makeMenuWindows;  // set until the menu's windows are made

  // The table with every window in it, the menu's windows made first if they are not yet.
  ProgramWindows& all() {
    if (makeMenuWindows) std::exchange(makeMenuWindows, {})();
    return *this;
  }
};

}  // namespace cizhen
