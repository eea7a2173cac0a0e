#pragma once
// Runs a battle headless from a scenario: a text of one directive a line, which sets up a board
// and clicks on it, and prints the state. No window, no sound, no sleeping.
//
//   mode 0|1|2                        a new, empty board against the computer or a peer
//   word SLOT WORD MEANING...          a word table entry
//   site COLUMN ROW CODE
//   unit red|blue SLOT COLUMN ROW [grade=G] [level=L] [rest=R] [health=H] [word=W]
//   click blue|red COLUMN ROW [replayed]
//   receive HEX...                     bytes from the other machine
//   quiz [1-4|right|wrong|more|auto|list|exit]...   opens the quiz and presses its buttons
//   pass                               "pass": the whole turn end
//   handover                           the other machine's turn begins, as after our turn end
//   peer on|off                        the other machine connected or gone
//   gold red|blue N, cursor red|blue N, nextword red|blue N, year N, passcount N
//   print                              the state, and what happened since the last print
//
// "#" starts a comment. The format is described with examples in docs/scenario.md.

#include <QString>
#include <QStringList>
#include <memory>

namespace cizhen {

struct BattleState;
struct WordTable;

class ScenarioRunner {
 public:
  ScenarioRunner();
  ~ScenarioRunner();

  // Runs the whole text. Printed lines go to the output; a directive that cannot be read stops
  // the run with an error naming its line.
  struct Result {
    QStringList output;
    QString error;  // empty: the scenario ran to its end
  };
  Result run(const QString& text);

  const BattleState& state() const;
  const WordTable& words() const;

 private:
  struct Battle;
  std::unique_ptr<Battle> battle_;
};

}  // namespace cizhen
