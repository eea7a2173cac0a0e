#pragma once
// One run of the game: the shared services, the words in play and the six windows, created in a
// fixed order (the start window; then, when the menu first needs one of them, the about box, the
// word list, the battle, the rules and the quiz) and destroyed in reverse.

#include <QTime>
#include <cstdint>
#include <memory>
#include <optional>

#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/WordsInPlay.h"
#include "windows/ProgramWindows.h"

namespace cizhen {

class FileChooser;
class Notices;
class RandomSource;
class SoundPlayer;
class Voice;

struct ProgramServices {
  Notices& notices;
  RandomSource& random;
  SoundPlayer& sound;
  FileChooser& fileChooser;
  Voice& voice;
  std::optional<std::uint16_t> testPort = std::nullopt;  // network games on another port than the game's own
};

class Program {
 public:
  explicit Program(ProgramServices services);
  ~Program();

  // Every window of the run; the ones the menu has not opened yet are made now.
  const ProgramWindows& windows() { return windows_.all(); }
  // Only the start window is shown; closing it ends the run.
  void show();

 private:
  void makeMenuWindows();

  ProgramServices services_;
  QTime started_ = QTime::currentTime();
  MissedWordsBook missedWords_{MissedWordsBook::defaultPath()};
  WordsInPlay words_;
  ProgramWindows windows_;
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<AboutBox> about_;
  std::unique_ptr<WordListWindow> wordList_;
  std::unique_ptr<BattleWindow> battle_;
  std::unique_ptr<RulesWindow> rules_;
  std::unique_ptr<QuizWindow> quiz_;
};

}  // namespace cizhen
