#pragma once
// The six windows of a run. Each is a single instance owned by the program for the whole run;
// windows reach each other through this table, filled in as they are created.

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
};

}  // namespace cizhen
