#pragma once
// One run of the game: the shared services, the words in play, the learner's record, and the
// windows, created in a fixed order (the start window; then, when the menu first needs one of
// them, the about box, the word list, the battle, the rules and the quiz; the progress window
// when it is first opened, from its module) and destroyed in reverse.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <memory>
#include <optional>

#include "vocabulary/GameWords.h"
#include "vocabulary/LearnerAnswers.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/ReviewRecord.h"
#include "vocabulary/WordsInPlay.h"
#include "windows/ProgramWindows.h"

class QDialog;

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
  std::optional<QDate> testToday = std::nullopt;         // the learner's day, instead of the clock's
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
  // The review record and the words it chooses, opened once the start window is up (or when a
  // window needs them first); a record that had to be set aside is told of then.
  void openRecord();
  // "学习进度": the progress window, made from its module the first time.
  void showProgress();
  QDateTime now() const;
  QString listInUse() const;

  ProgramServices services_;
  QTime started_ = QTime::currentTime();
  MissedWordsBook missedWords_{MissedWordsBook::defaultPath()};
  WordsInPlay words_;
  std::unique_ptr<ReviewRecord> record_;
  std::unique_ptr<GameWords> gameWords_;
  std::unique_ptr<LearnerAnswers> answers_;
  ProgramWindows windows_;
  std::unique_ptr<StartWindow> start_;
  std::unique_ptr<AboutBox> about_;
  std::unique_ptr<WordListWindow> wordList_;
  std::unique_ptr<BattleWindow> battle_;
  std::unique_ptr<RulesWindow> rules_;
  std::unique_ptr<QuizWindow> quiz_;
  std::unique_ptr<QDialog> progress_;
};

}  // namespace cizhen
