#pragma once
// What the battle rules work with: the state, and the outside effects handed in from outside
// (a window in the game, test doubles in tests, nothing visible in the scenario runner).

#include <QString>

namespace cizhen {

struct BattleState;
struct FightReport;
class BoardPictures;
struct WordTable;
class Canvas;
class Pause;
class RandomSource;
class SoundPlayer;
class Voice;

// What the rules ask of the battle window besides its canvas.
class BattleWindowHooks {
 public:
  virtual ~BattleWindowHooks() = default;
  virtual void setCaption(const QString& caption) = 0;
  // A line for the text box under the board (notices, chat, echoes of received moves).
  virtual void appendNotice(const QString& line) = 0;
  // A fight has been fought and shown: the window tells it in its text box (describeFight).
  virtual void reportFight(const FightReport& report) = 0;
  // The end of the game: the window closes once the running handler returns.
  virtual void requestClose() = 0;
};

struct BattleContext {
  BattleState& state;
  Canvas& canvas;
  BoardPictures& pictures;  // loaded by a new game, read by the painter
  SoundPlayer& sound;
  Pause& pause;
  RandomSource& random;
  const WordTable& words;
  BattleWindowHooks& window;
  Voice* voice = nullptr;  // speaks the word of a unit the player clicks, when there is a voice
};

}  // namespace cizhen
