#include "windows/Program.h"

#include "platform/qt/AfterFirstPaint.h"
#include "shell/ProgramPicture.h"
#include "windows/AboutBox.h"
#include "windows/BattleWindow.h"
#include "windows/QuizWindow.h"
#include "windows/RulesWindow.h"
#include "windows/StartWindow.h"
#include "windows/WordListWindow.h"

namespace cizhen {

Program::Program(ProgramServices services) : services_(services) {
  start_ = std::make_unique<StartWindow>(windows_, StartWindowServices{services_.voice, missedWords_, services_.notices, words_});
  windows_.start = start_.get();
  // Units carry words from the first game on: last time's list, or one that ships.
  start_->showStartingWords(loadWordsAtStartUp(words_, start_->options().fontChoice));
  // The icon is drawn once the start window is up: the window system shows the window first
  // and takes the icon when it comes.
  runAfterFirstPaint(*start_, [this] { start_->setWindowIcon(QPixmap::fromImage(programPicture({64, 64}))); });
  windows_.makeMenuWindows = [this] { makeMenuWindows(); };
}

void Program::makeMenuWindows() {
  // The other windows are modal children of the start window, so they stay in front of it.
  about_ = std::make_unique<AboutBox>(start_.get());
  windows_.about = about_.get();
  wordList_ = std::make_unique<WordListWindow>(words_, start_->options(), services_.notices, services_.fileChooser, start_.get());
  windows_.wordList = wordList_.get();
  BattleWindowServices battle{services_.sound,   services_.random,  words_.table,
                              start_->options(), services_.notices, [this] { return start_->playerName(); }};
  battle.voice = &services_.voice;
  battle.created = started_;
  if (services_.testPort) battle.port = *services_.testPort;
  battle_ = std::make_unique<BattleWindow>(battle, start_.get());
  windows_.battle = battle_.get();
  rules_ = std::make_unique<RulesWindow>(services_.notices, start_.get());
  windows_.rules = rules_.get();
  quiz_ = std::make_unique<QuizWindow>(QuizWindowServices{words_.table, battle_->state(), services_.random, start_->options(),
                                                          &services_.notices, &services_.voice, &missedWords_},
                                       start_.get());
  windows_.quiz = quiz_.get();
  battle_->setQuiz(*quiz_);
}

Program::~Program() {
  // Children first: each window is a child of the start window and must go before it.
  quiz_.reset();
  rules_.reset();
  battle_.reset();
  wordList_.reset();
  about_.reset();
  start_.reset();
}

void Program::show() { start_->show(); }

}  // namespace cizhen
