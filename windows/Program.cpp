#include "windows/Program.h"

#include <QDialog>
#include <QTimer>

#include "platform/Notices.h"
#include "platform/PlayerSettings.h"
#include "platform/qt/AfterFirstPaint.h"
#include "shell/ProgramPicture.h"
#include "windows/AboutBox.h"
#include "windows/BattleWindow.h"
#include "windows/ProgressModule.h"
#include "windows/QuizWindow.h"
#include "windows/RulesWindow.h"
#include "windows/StartWindow.h"
#include "windows/WordListWindow.h"

namespace cizhen {

Program::Program(ProgramServices services) : services_(services) {
  StartWindowServices start{services_.voice, missedWords_, services_.notices, words_};
  start.showProgress = [this] { showProgress(); };
  start.dueWordCount = [this]() -> std::optional<int> {
    if (!gameWords_ || !words_.list) return std::nullopt;
    return gameWords_->dueWordCount(*words_.list, now().date());
  };
  start_ = std::make_unique<StartWindow>(windows_, start);
  windows_.start = start_.get();
  // Units carry words from the first game on: last time's list, or one that ships.
  start_->showStartingWords(loadWordsAtStartUp(words_, start_->options().fontChoice));
  // The icon is drawn and the review record opened once the start window is up: the window
  // system shows the window first and takes the icon when it comes, and the words due today
  // follow a moment later.
  runAfterFirstPaint(*start_, [this] {
    start_->setWindowIcon(QPixmap::fromImage(programPicture({64, 64})));
    openRecord();
  });
  // The settings were read for the voice and the list; a settings file that was not read is told
  // over the start window, once the player sees it.
  runAfterFirstPaint(*start_, [this] { tellSettingsProblem(services_.notices); });
  windows_.makeMenuWindows = [this] { makeMenuWindows(); };
}

void Program::openRecord() {
  if (record_) return;
  record_ = std::make_unique<ReviewRecord>(ReviewRecord::defaultPath());
  // The table as the start-up load left it is the imported words every game starts from.
  gameWords_ = std::make_unique<GameWords>(words_.table, record_.get(), missedWords_.path());
  start_->showDueWords();
  if (const QString notice = record_->openingNotice(); !notice.isEmpty())
    QTimer::singleShot(0, start_.get(), [this, notice] { services_.notices.messageBox(notice, QStringLiteral("学习记录")); });
}

QDateTime Program::now() const {
  const QDateTime clock = QDateTime::currentDateTime();
  return services_.testToday ? QDateTime(*services_.testToday, clock.time()) : clock;
}

QString Program::listInUse() const { return words_.list ? words_.list->path : QString(); }

void Program::makeMenuWindows() {
  openRecord();
  // The other windows are modal children of the start window, so they stay in front of it.
  about_ = std::make_unique<AboutBox>(start_.get());
  windows_.about = about_.get();
  wordList_ = std::make_unique<WordListWindow>(words_, start_->options(), services_.notices, services_.fileChooser, start_.get());
  wordList_->useGameWords(*gameWords_, [this] { return now().date(); });
  windows_.wordList = wordList_.get();
  BattleWindowServices battle{services_.sound,   services_.random,  words_.table,
                              start_->options(), services_.notices, [this] { return start_->playerName(); }};
  battle.voice = &services_.voice;
  battle.created = started_;
  if (services_.testPort) battle.port = *services_.testPort;
  battle.chooseWords = [this](Opponent opponent) {
    const GameOptions& options = start_->options();
    gameWords_->prepareGame(opponent, options.wordsByMemory, words_.list, now().date(), options.fontChoice, services_.random);
  };
  battle_ = std::make_unique<BattleWindow>(battle, start_.get());
  windows_.battle = battle_.get();
  rules_ = std::make_unique<RulesWindow>(services_.notices, start_.get());
  windows_.rules = rules_.get();
  answers_ = std::make_unique<LearnerAnswers>(
      *record_, &missedWords_,
      LearnerAnswers::Context{[this] { return listInUse(); },
                              [this] { return answerMode(battle_->state().opponent, battle_->state().difficulty); },
                              [this] { return now(); }});
  QuizWindowServices quiz{words_.table,       battle_->state(), services_.random, start_->options(),
                          &services_.notices, &services_.voice, &missedWords_};
  quiz.answers = answers_.get();
  quiz_ = std::make_unique<QuizWindow>(quiz, start_.get());
  windows_.quiz = quiz_.get();
  battle_->setQuiz(*quiz_);
}

void Program::showProgress() {
  if (!progress_) {
    openRecord();
    QString why;
    progress_ = makeProgressWindow({*record_, [this] { return now().date(); }, [this] { return listInUse(); }}, start_.get(), why);
    if (!progress_) {
      services_.notices.messageBox(QStringLiteral("学习进度窗口没有载入（%1）").arg(why), QStringLiteral("出错信息"));
      return;
    }
    windows_.progress = progress_.get();
  }
  progress_->exec();
}

Program::~Program() {
  // Children first: each window is a child of the start window and must go before it.
  progress_.reset();
  quiz_.reset();
  rules_.reset();
  battle_.reset();
  wordList_.reset();
  about_.reset();
  start_.reset();
}

void Program::show() { start_->show(); }

}  // namespace cizhen
