/*
 * Builds the start window and turns its buttons and menu entries into changes of one GameOptions,
 * which other code reads through options(). A handler changes the options or opens another window,
 * then refreshes the status line or the labels that may have become stale. The voice switch, the
 * choice of words by memory and the difficulty also go into the stored settings. The constructor
 * makes the controls, but the font label and the pressed difficulty button are first set by
 * resetOptions(), which the first show event runs.
 */
#include "windows/StartWindow.h"

#include <QButtonGroup>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>

#include "battle/BoardPainter.h"
#include "battle/Practice.h"
#include "battle/PracticeMatch.h"
#include "platform/Fonts.h"
#include "platform/Notices.h"
#include "platform/PlayerSettings.h"
#include "platform/Voice.h"
#include "platform/qt/AfterFirstPaint.h"
#include "platform/qt/BoldLabel.h"
#include "platform/qt/Controls.h"
#include "shell/RememberedDifficulty.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/ShippedWordLists.h"
#include "vocabulary/WordsInPlay.h"
#include "windows/AboutBox.h"
#include "windows/BattleWindow.h"
#include "windows/ProgramWindows.h"
#include "windows/RulesWindow.h"
#include "windows/WordListWindow.h"

namespace cizhen {

namespace {
const QString kHei = QStringLiteral("黑体");
// These keys name stored choices. Under a changed key the old choice is no longer found, and the
// next start falls back to the defaults given where it is read: voice on, words by memory off.
const QString kVoiceKey = QStringLiteral("voice/on");
const QString kWordsByMemoryKey = QStringLiteral("study/wordsByMemory");
// Darker than the title colours, so that lines of small text stay readable on the light window.
const QColor kDarkTeal{0, 118, 118};
const QColor kDarkGreen{0, 128, 0};
const QColor kGrey{90, 90, 90};

ControlLook look(int pixels, QColor color = {}, bool bold = false, bool italic = false) {
  QFont font = gameFontPixels(kHei, pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return {font, color};
}
}  // namespace

// The services struct is copied, but most of its members are references: the voice, the book, the
// notices and the words must outlive this window, and so must the ProgramWindows.
StartWindow::StartWindow(ProgramWindows& windows, StartWindowServices services) : windows_(windows), services_(services) {
  // Read before buildControls(), which sets the "按记忆选词" button from this value.
  options_.wordsByMemory = PlayerSettings().value(kWordsByMemoryKey, false).toBool();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("WD飞鸿词阵对弈网络版V1.0"));
  move(72, 77);
  buildMenu();
  auto* client = new QWidget(this);
  // Every control has fixed coordinates inside this area. The status bar closes it at the bottom:
  // top 400 plus height 29 gives 429.
  client->setFixedSize(652, 429);
  buildControls(client);
  setCentralWidget(client);
}

void StartWindow::buildMenu() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* File1 = MainMenu1->addMenu(QStringLiteral("File"));
  File1->setObjectName(QStringLiteral("File1"));
  // The shortcuts a desktop program has for them, shown beside the entries.
  File1->addAction(QStringLiteral("选新单词"), QKeySequence::Open, this, &StartWindow::N1Click)->setObjectName(QStringLiteral("N1"));
  File1->addAction(QStringLiteral("新的游戏"), QKeySequence::New, this, &StartWindow::N2Click)->setObjectName(QStringLiteral("N2"));
  buildShippedListsMenu(*File1);
  File1->addSeparator();
  voiceSwitch_ = File1->addAction(QStringLiteral("读单词"));
  voiceSwitch_->setObjectName(QStringLiteral("Voice1"));
  voiceSwitch_->setCheckable(true);
  // Checked before the signal is connected, so restoring the stored choice does not run VoiceClick
  // and write it back. The voice therefore has to be told by hand on the next line.
  voiceSwitch_->setChecked(PlayerSettings().value(kVoiceKey, true).toBool());
  services_.voice.setEnabled(voiceSwitch_->isChecked());
  connect(voiceSwitch_, &QAction::toggled, this, &StartWindow::VoiceClick);
  File1->addAction(QStringLiteral("错词本"), this, &StartWindow::MissedClick)->setObjectName(QStringLiteral("Missed1"));
  File1->addAction(QStringLiteral("清空错词本"), this, &StartWindow::ClearMissedClick)->setObjectName(QStringLiteral("ClearMissed1"));
  File1->addAction(QStringLiteral("学习进度"), this, &StartWindow::ProgressClick)->setObjectName(QStringLiteral("Progress1"));
  File1->addSeparator();
  File1->addAction(QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &StartWindow::Exit1Click)
      ->setObjectName(QStringLiteral("Exit1"));
  QMenu* Help1 = MainMenu1->addMenu(QStringLiteral("Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  Help1->addAction(QStringLiteral("游戏规则"), QKeySequence(Qt::Key_F1), this, &StartWindow::N3Click)->setObjectName(QStringLiteral("N3"));
  Help1->addAction(QStringLiteral("作者"), this, &StartWindow::N4Click)->setObjectName(QStringLiteral("N4"));
}

// The lists that ship with the game, by their titles: a learner looks for 初中英语词汇, not for
// junior.txt.
void StartWindow::buildShippedListsMenu(QMenu& file) {
  QMenu* lists = file.addMenu(QStringLiteral("随带词表"));
  lists->setObjectName(QStringLiteral("ShippedLists1"));
  for (const ShippedWordList& list : shippedWordLists()) {
    // The action outlives this loop, so the lambda holds its own copy of the path instead of a
    // reference to the list entry. The path is also kept as the action's data, where it can be
    // read without triggering the import.
    const QString path = list.path;
    lists->addAction(list.title, this, [this, path] { chooseShippedList(path); })->setData(path);
  }
  // With no shipped list the submenu is greyed out rather than opening empty.
  lists->setEnabled(!lists->isEmpty());
}

void StartWindow::buildControls(QWidget* client) {
  place(new BoldLabel(QStringLiteral("飞鸿词阵对弈"), client), "Label1", {104, 32, 449, 64}, look(64, kLime, true))->drawAhead();
  place(new QLabel(QStringLiteral("WD  网络版V1.0"), client), "Label3", {208, 120, 261, 20}, look(16, kRed, false, true));
  place(new QLabel(QStringLiteral("古有围棋、象棋！今有飞鸿战棋！"), client), "Label5", {144, 256, 405, 27}, look(27, kRed));
  auto* Panel3 = place(new QLabel(QStringLiteral("你的名字"), client), "Panel3", {112, 312, 65, 25}, look(13, kAqua));
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel3->setAlignment(Qt::AlignCenter);
  Edit5 = place(new QLineEdit(QStringLiteral("电闪雷鸣"), client), "Edit5", {208, 312, 65, 21}, look(11, kBlack));
  // The way into a game that a newcomer sees first; File → 新的游戏 does the same.
  auto* startGame = place(new QPushButton(QStringLiteral("开始游戏"), client), "StartGame", {440, 306, 161, 33}, look(18, kRed, true));
  startGame->setToolTip(QStringLiteral("和对手下一局（Ctrl+N）"));
  connect(startGame, &QPushButton::clicked, this, &StartWindow::openBattle);

  struct ButtonSpec {
    const char* name;
    QRect geometry;
    const char* caption;
    ControlLook look;
    void (StartWindow::*handler)();
  };
  const ButtonSpec buttons[] = {
      {"Button5", {112, 352, 65, 25}, "选对手", look(13, kAqua), &StartWindow::Button5Click},
      {"Button2", {208, 352, 65, 25}, "难度1", look(13), &StartWindow::Button2Click},
      {"Button3", {304, 352, 65, 25}, "难度2", look(13), &StartWindow::Button3Click},
      {"Button4", {400, 352, 65, 25}, "难度3", look(13), &StartWindow::Button4Click},
      {"Button1", {496, 352, 65, 25}, "字体", look(13, kLime, false, true), &StartWindow::Button1Click},
      {"Button6", {576, 352, 65, 25}, "练习", look(13), &StartWindow::Button6Click},
  };
  // The four difficulty buttons show the chosen one pressed.
  difficultyButtons_ = new QButtonGroup(this);
  // Runs parallel to the buttons table by position: entry 1 gives Button2 difficulty 1, entry 5
  // gives Button6 the practice level. A value of -1 marks a plain button outside the group. A
  // button inserted above needs its entry at the same place here, or the later ones take the wrong
  // level.
  const int difficultyOf[] = {-1, 1, 2, 3, -1, kPracticeDifficulty};
  int index = 0;
  for (const ButtonSpec& entry : buttons) {
    auto* button = place(new QPushButton(QString::fromUtf8(entry.caption), client), entry.name, entry.geometry, entry.look);
    connect(button, &QPushButton::clicked, this, entry.handler);
    // The index moves on for plain buttons too, which keeps the two arrays in step. The test is >=
    // 0 because the practice level is 0 and belongs to the group.
    if (const int difficulty = difficultyOf[index++]; difficulty >= 0) {
      button->setCheckable(true);
      // The difficulty serves as the button's id, by which showChoices() finds it again. The group
      // is exclusive by default, so checking one button releases the others.
      difficultyButtons_->addButton(button, difficulty);
    }
  }
  // Found by the object name given in the table; renaming Button6 there without changing it here
  // would leave a null pointer. Each arg() call replaces the lowest marker still left, so the
  // constants follow the marker numbers %1 to %4, although %4 comes second in the text.
  findChild<QPushButton*>(QStringLiteral("Button6"))
      ->setToolTip(QStringLiteral("难度0：练习。和电脑下，%1回合定胜负：攻下红方总部即胜，否则得分多者胜（相同算红方胜）。\n"
                                  "得分：每个据点%4分，每个兵按级数×生命÷10（答对升级、金币治疗都加分）。\n"
                                  "每次“多出题”的前%2题答对各得%3金币")
                       .arg(kPracticePasses)
                       .arg(kPracticeAnswersPaid)
                       .arg(kPracticeGoldPerAnswer)
                       .arg(kPointsPerSite));
  // The board font, named in itself under "字体".
  fontName_ = place(new QLabel(client), "FontName", {440, 378, 177, 22}, look(18, kDarkGreen));
  fontName_->setAlignment(Qt::AlignCenter);
  // The words the units will carry, so that two players can check they share a list.
  wordList_ = place(new QLabel(client), "WordList", {64, 160, 524, 22}, look(16, kDarkTeal));
  wordList_->setAlignment(Qt::AlignCenter);
  wordNotice_ = place(new QLabel(client), "WordNotice", {64, 186, 524, 40}, look(13, kGrey));
  wordNotice_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  wordNotice_->setWordWrap(true);
  dueWords_ = place(new QLabel(client), "DueWords", {64, 228, 524, 22}, look(13, kDarkTeal));
  dueWords_->setAlignment(Qt::AlignCenter);
  auto* memoryChoice = place(new QPushButton(QStringLiteral("按记忆选词"), client), "MemoryChoice", {304, 312, 97, 25}, look(13));
  memoryChoice->setCheckable(true);
  // Must come before the connect: a stored "on" would otherwise call chooseWordsByMemory(), whose
  // showStatus() uses StatusBar1, and that is still null at this point.
  memoryChoice->setChecked(options_.wordsByMemory);
  memoryChoice->setToolTip(QStringLiteral("和电脑下时，这局的 50 个词先是今天该复习的词，再是新词；网络对局仍用导入的词"));
  connect(memoryChoice, &QPushButton::toggled, this, &StartWindow::MemoryChoiceClick);

  StatusBar1 = place(new QStatusBar(client), "StatusBar1", {0, 400, 652, 29});
  StatusBar1->setSizeGripEnabled(false);
  // Said once at start-up, and kept in sight: why no word will be read aloud.
  soundNotice_ = new QLabel(StatusBar1);
  soundNotice_->setObjectName(QStringLiteral("SoundNotice"));
  soundNotice_->setFont(gameFontPixels(kHei, 12));
  soundNotice_->setContentsMargins(0, 0, 8, 0);
  // A permanent widget stays visible beside the messages of showStatus(), where an ordinary one
  // would be hidden by them.
  StatusBar1->addPermanentWidget(soundNotice_);
  // Asked once the window is up, which the look for a sound server need not hold up.
  runAfterFirstPaint(*this, [this] { soundNotice_->setText(services_.voice.takeProblem()); });
}

// FormActivate() resets the options, so running it on a later show would undo the font and
// opponent picked since.
void StartWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first showing at start-up activates; returning from a modal window does not.
  if (!activated_) {
    activated_ = true;
    FormActivate();
  }
}

void StartWindow::resetOptions() {
  // Has to run first, since it sets the options and the status text that the next lines partly
  // replace. The practice text also depends on the opponent set here. Levels 1 to 3 keep the
  // status text from this call.
  activateStartOptions(options_, statusText_);
  // The level is the one chosen last time, told as a click on it would tell it.
  options_.difficulty = rememberedDifficulty();
  if (options_.difficulty == kPracticeDifficulty) statusText_ = practiceStatus();
  showStatus();
  showChoices();
}

void StartWindow::chooseFont() {
  chooseNextFont(options_);
  showChoices();
}

// The option itself changes before anything is stored, so the level holds for this run even when
// the settings cannot be written; the player is then told.
void StartWindow::chooseDifficulty(int difficulty) {
  options_.difficulty = difficulty;
  rememberDifficulty(difficulty);
  tellSettingsProblem(services_.notices);
  showChoices();
}

void StartWindow::showChoices() {
  // An id that is not in the group yields null and leaves the buttons as they are. setChecked()
  // does not emit clicked, to which the handlers are connected, so this cannot call
  // chooseDifficulty() again.
  if (QAbstractButton* chosen = difficultyButtons_->button(options_.difficulty)) chosen->setChecked(true);
  const QString font = boardFontName(options_.fontChoice);
  fontName_->setText(drawnFontName(font));
  fontName_->setFont(gameFontPixels(font, 18));
}

void StartWindow::choosePractice() {
  // Stores the level and presses its button whoever the opponent is; against a network opponent
  // only the status text differs.
  chooseDifficulty(kPracticeDifficulty);
  statusText_ = practiceStatus();
  showStatus();
}

QString StartWindow::practiceStatus() const {
  // Unlike the other levels this one changes the rules, so the player is told what it does.
  return !isNetworkGame(options_.opponentChoice)
             ? QStringLiteral("  练习：%1回合内攻下红方总部或得分多者胜（据点和升级的兵）；“多出题”答对可得金币").arg(kPracticePasses)
             : QStringLiteral("  练习只用于和电脑下");
}

void StartWindow::chooseOpponent() {
  chooseNextOpponent(options_, statusText_);
  showStatus();
}

// The message has no timeout and stays until the next one replaces it.
void StartWindow::showStatus() { StatusBar1->showMessage(statusText_); }

// Read from the box at each call, so an edited name counts at once. It may be empty.
QString StartWindow::playerName() const { return Edit5->text(); }

void StartWindow::openWordList() {
  // The labels are refreshed after the window has been shown, because an import there may replace
  // the list in use. The old notice goes, as it may speak of a list no longer loaded.
  windows_.all().wordList->showModal();
  wordNotice_->clear();
  showWordList();
}

void StartWindow::chooseShippedList(const QString& path) {
  // The returned text serves success and refusal alike. If the start number lies beyond the list's
  // last word, for example, the notice says so and the import returns before it replaces the list,
  // so showWordList() does not name the refused one.
  wordNotice_->setText(windows_.all().wordList->importShippedList(path));
  showWordList();
}

void StartWindow::showStartingWords(const QString& notice) {
  wordNotice_->setText(notice);
  showWordList();
}

void StartWindow::showWordList() {
  const std::optional<LoadedWordList>& list = services_.words.list;
  wordList_->setText(list ? describeWordList(*list) : QStringLiteral("还没有词表"));
  // The due count belongs to the list in use, so it is renewed whenever the list's name is.
  showDueWords();
}

void StartWindow::showDueWords() {
  // Until the review record is open (it opens once the window is up) the line stays empty.
  const std::optional<int> due = services_.words.list && services_.dueWordCount ? services_.dueWordCount() : std::nullopt;
  // A count of 0 is still a value and is shown as 0 words due. The line is blank only when there
  // is no list, no counting function or no count yet.
  dueWords_->setText(due ? QStringLiteral("今天该复习 %1 个词").arg(*due) : QString());
}

void StartWindow::chooseWordsByMemory(bool on) {
  // Taken and stored against a network opponent as well, where just the text differs, so the
  // choice is already on when the player turns to the computer.
  options_.wordsByMemory = on;
  PlayerSettings().setValue(kWordsByMemoryKey, on);
  if (!on)
    statusText_ = QStringLiteral("  用导入的词");
  else if (isNetworkGame(options_.opponentChoice))
    statusText_ = QStringLiteral("  按记忆选词只用于和电脑下，网络对局用导入的词");
  else
    statusText_ = QStringLiteral("  按记忆选词：该复习的词先上阵");
  showStatus();
}

void StartWindow::openProgress() {
  // The function is optional, and calling an empty std::function would throw.
  if (services_.showProgress) services_.showProgress();
  showDueWords();
}

void StartWindow::switchVoice(bool on) {
  // Switched before it is stored, so a failed write affects the next start but not this run.
  services_.voice.setEnabled(on);
  PlayerSettings().setValue(kVoiceKey, on);
  tellSettingsProblem(services_.notices);
}

void StartWindow::openMissedWords() {
  if (const MissedWordsBook::Contents book = services_.missedWords.contents(); book.entries.isEmpty() && book.problem.isEmpty()) {
    // Nothing to look at or to import: the player is told what the book is for instead. A book
    // that could not be read opens, saying why.
    services_.notices.messageBox(QStringLiteral("错词本里还没有词。测验里答错的词会记在这里，以后可以导入再练。"),
                                 QStringLiteral("错词本"));
    return;
  }
  // This call prepares the page and shows the window itself, so no showModal() stands here. The
  // player may import the book there, hence the same refresh as in openWordList().
  windows_.all().wordList->showMissedWords(services_.missedWords);
  wordNotice_->clear();
  showWordList();
}

void StartWindow::clearMissedWords() {
  if (!services_.notices.question(QStringLiteral("清空错词本？里面的词都会删去。"), QStringLiteral("错词本"))) return;
  // An empty text means success, which passes without a message.
  const QString problem = services_.missedWords.clear();
  if (!problem.isEmpty()) services_.notices.messageBox(problem, QStringLiteral("出错信息"));
}
void StartWindow::openBattle() {
  windows_.all().battle->showModal();
  showDueWords();  // the game's answers moved words in and out of today's reviews
}
void StartWindow::openRules() { windows_.all().rules->showModal(); }
void StartWindow::openAbout() { windows_.all().about->showModal(); }

}  // namespace cizhen
