#include "windows/BattleWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "battle/BoardPainter.h"
#include "battle/FightReport.h"
#include "battle/GameOptions.h"
#include "battle/MapLayout.h"
#include "battle/Media.h"
#include "battle/NewGame.h"
#include "battle/PointerInput.h"
#include "battle/ReceivedTurn.h"
#include "battle/TurnEnd.h"
#include "network/ConnectionControl.h"
#include "network/GameLinkModule.h"
#include "network/MessageReceiver.h"
#include "platform/Cp936.h"
#include "platform/Fonts.h"
#include "platform/Notices.h"
#include "platform/qt/CanvasView.h"
#include "platform/qt/Controls.h"

namespace cizhen {

namespace {
const QString kTitle = QStringLiteral("WD词阵对弈");
constexpr int kMemoLines = 200;
// The board and its status strip take the top 553 pixels; the text box lies under them, the
// board's width, with room for three lines: a fight's line and the notices around it are read
// without covering a cell.
constexpr QSize kWindowSize{808, 652};
const QRect kMemoPlace{4, 556, 794, 68};

// The board fills the window, so the window goes to the top-left corner of its screen's free
// area (clear of panels), frame and title bar included: the whole board is in sight and the
// title bar stays within reach for moving the window.
void placeAtTopLeftOfScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) window.move(screen->availableGeometry().topLeft());
}
}  // namespace

BattleWindow::BattleWindow(BattleWindowServices services, QWidget* parent)
    : Form(QStringLiteral("Form4"), kTitle, kWindowSize, parent),
      services_(services),
      canvas_(clientSizeOf(kWindowSize).width(), clientSizeOf(kWindowSize).height()),
      context_{state_, canvas_, pictures_, services.sound, pause_, services.random, services.words, *this, services.voice} {
  view_ = new CanvasView(canvas_, this);
  view_->move(0, 0);
  view_->setPressHandler([this](QPoint position) { FormMouseDown(position); });
  pause_.setPresenter([this] { view_->present(); });
  buildControls();
  placeAtTopLeftOfScreen(*this);
  setCloseKeys(CloseKeys::None);  // a stray Escape must not end a game, nor a network game for two
  link_ = makeGameLink(services.port, services.notices,
                       GameLink::Events{[this](const QString& line) { afterHandler_.run([this, line] { appendNotice(line); }); },
                                        [this](const QByteArray& bytes, bool fromServerPeer) {
                                          afterHandler_.run([this, bytes, fromServerPeer] { received(bytes, fromServerPeer); });
                                        },
                                        [this](bool joined) { afterHandler_.run([this, joined] { peerChanged(joined); }); }});
  sender_ = std::make_unique<MessageSender>(*link_);
  recordCreation(state_, services.created);
}

BattleWindow::~BattleWindow() = default;

void BattleWindow::buildControls() {
  QFont buttonFont = gameFontPixels(QStringLiteral("宋体"), 11);
  buttonFont.setBold(true);
  const ControlLook buttons{buttonFont, kRed};
  Button3 = place(new QPushButton(QStringLiteral("on"), this), "Button3", {8, 531, 25, 17}, buttons);
  Edit1 = place(new QLineEdit(QStringLiteral("192.168.0.2"), this), "Edit1", {40, 528, 73, 21},
                {gameFontPixels(QStringLiteral("宋体"), 11), {}});
  Button2 = place(new QPushButton(QStringLiteral("net"), this), "Button2", {120, 531, 25, 17}, buttons);
  Memo1 = place(new QPlainTextEdit(this), "Memo1", kMemoPlace, {gameFontPixels(QStringLiteral("宋体"), 13), {}});
  Memo1->setReadOnly(true);
  Memo1->setMaximumBlockCount(kMemoLines);  // a peer's flood of chat cannot grow it without end
  Button1 = place(new QPushButton(QStringLiteral("pass"), this), "Button1", {760, 531, 33, 17}, buttons);
  for (QPushButton* button : {Button1, Button2, Button3}) button->setFocusPolicy(Qt::NoFocus);
  connect(Button1, &QPushButton::clicked, this, &BattleWindow::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &BattleWindow::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &BattleWindow::Button3Click);
}

void BattleWindow::startGame() {
  setWindowTitle(kTitle);
  matchScreenDensity();  // the new game then loads the pictures for the screen's density
  Memo1->clear();        // the last game's lines are not this game's
  forgetPartialMessages();
  peerGone_ = false;
  link_->setTakingPeers(true);
  // The start window's choices hold for the whole game.
  state_.difficulty = services_.startOptions.difficulty;
  if (services_.chooseWords) services_.chooseWords(services_.startOptions.opponentChoice);
  startNewGame(context_, services_.startOptions.opponentChoice);
  link_->setPeerSocket(peerSocketFor(state_.opponent));
}

void BattleWindow::paintWindow() {
  paintRequested_ = false;
  // A game under way moved to a screen of another density takes its pictures again for it.
  if (matchScreenDensity()) loadPictures(pictures_, canvas_.devicePixelRatio());
  // The map of a game is laid just before its first paint shows it.
  const PaintKind kind = layMapOnce(state_, services_.random) ? PaintKind::FirstOfGame : PaintKind::Later;
  canvas_.clear(palette().color(QPalette::Button));
  paintBoard(context_, services_.startOptions.fontChoice, kind);
  if (state_.opponent == Opponent::NetworkFirstMover && state_.passCount == 0) setCaption(QStringLiteral(" 蓝方走棋"));
}

void BattleWindow::pressAt(QPoint position) {
  InputGate::Hold busy(gate_);  // a fight animates
  pressBoardAt(context_, position.x(), position.y());
}

namespace {
// The quiz covers the board; when it closes the board is painted again at once, before the
// pass goes on, so what the rest of the pass draws (the status line, the year) stays in sight.
class RepaintingQuiz final : public QuizLink {
 public:
  RepaintingQuiz(QuizLink& quiz, std::function<void()> repaint) : quiz_(quiz), repaint_(std::move(repaint)) {}
  void showQuiz() override {
    quiz_.showQuiz();
    repaint_();
  }
  int promotedSlot() const override { return quiz_.promotedSlot(); }
  void clearPromotedSlot() override { quiz_.clearPromotedSlot(); }

 private:
  QuizLink& quiz_;
  std::function<void()> repaint_;
};
}  // namespace

void BattleWindow::pass() {
  static NoQuiz noQuiz;  // before the quiz window is joined, and in tests of the battle alone
  RepaintingQuiz quiz(quiz_ ? *quiz_ : noQuiz, [this] { paintWindow(); });
  TurnEndLinks links{*sender_, quiz};
  InputGate::Hold busy(gate_);  // the pauses, the fights and the computer's whole turn
  closeRequested_ = false;
  passTurn(context_, links);
  // The peer left while the pass ran (during the quiz, a fight, a pause): the caption says so,
  // not that this window waits for it.
  if (peerGone_) showPeerGone();
  // The game is over: the window closes once the whole pass has run.
  if (closeRequested_) reject();
}

void BattleWindow::chooseNetAction() { chooseNextNetAction(context_); }

void BattleWindow::runChosenNetAction() {
  ConnectionLinks links{*link_, *link_, services_.notices};
  InputGate::Hold busy(gate_);
  QString address = Edit1->text();
  runNetAction(context_, links, address, services_.playerName ? services_.playerName() : QString());
  Edit1->setText(address);
}

void BattleWindow::received(const QByteArray& bytes, bool fromServerPeer) {
  // The opponent's clicks are replayed with their animations; a read that replays nothing
  // leaves the player's input alone.
  InputGate::Hold busy(gate_, InputGate::Drop::AfterLongHold);
  // What a refused peer sent after the refusal, read before its connection closed, is not read.
  if (peerRefused_) return;
  // The server's peer is the first mover, blue; the client's is red.
  ReceivedTurn turn(context_, fromServerPeer ? Side::Blue : Side::Red);
  receiveBytes(fromServerPeer ? fromServerPeer_ : fromClient_, bytes, turn);
  if (turn.refusedPeer()) {
    peerRefused_ = true;
    appendNotice(QStringLiteral("对方的消息不合规则，已断开连接"));
    link_->dropPeer();
  }
  // The turn end of a peer that has gone since does not hand this window a turn it cannot play.
  if (peerGone_) showPeerGone();
}

void BattleWindow::forgetPartialMessages() {
  fromServerPeer_ = MessageAssembler();
  fromClient_ = MessageAssembler();
  peerRefused_ = false;  // a new connection, or a new game: a new peer
}

void BattleWindow::peerChanged(bool joined) {
  forgetPartialMessages();
  if (joined || state_.result.over() || !gameUnderWay(state_)) return;
  // Before the first hand-over a dropped connection may simply be made again; after it, the
  // game's other half is gone.
  peerGone_ = true;
  link_->setTakingPeers(false);
  appendNotice(QStringLiteral("对方已离开，本局不能再下"));
  showPeerGone();
}

void BattleWindow::showPeerGone() {
  setCaption(QStringLiteral(" 对方已离开，这局不能再下了。关掉这个窗口，再从 File → 新的游戏 开始新的一局"));
}

void BattleWindow::done(int result) {
  if (link_->serverActive()) link_->closeServer();
  if (link_->clientActive()) link_->closeClient();
  Form::done(result);
}

void BattleWindow::appendNotice(const QString& line) {
  Memo1->appendPlainText(line);
  // The newest notice is the one the player needs: it is shown from its start, at the bottom of
  // the box when it fits there, however far the box was scrolled and however the notice wraps.
  QScrollBar* scroll = Memo1->verticalScrollBar();
  scroll->setValue(std::min(scroll->maximum(), Memo1->document()->lastBlock().firstLineNumber()));
}

void BattleWindow::reportFight(const FightReport& report) { appendNotice(describeFight(report)); }

void BattleWindow::closeEvent(QCloseEvent* event) {
  // Asked to close in the middle of a pass: the question comes once the pass is over.
  if (pause_.isWaiting()) {
    event->ignore();
    afterHandler_.run([this] { close(); });
    return;
  }
  const bool underWay = !state_.result.over() && !peerGone_ && gameUnderWay(state_);
  if (underWay && !services_.notices.question(QStringLiteral("结束这局游戏？"), kTitle)) {
    event->ignore();
    return;
  }
  Form::closeEvent(event);
}

void BattleWindow::requestPaint() {
  if (paintRequested_) return;
  paintRequested_ = true;
  QTimer::singleShot(0, this, [this] {
    afterHandler_.run([this] {
      if (paintRequested_ && isVisible()) FormPaint();
    });
  });
}

void BattleWindow::showEvent(QShowEvent* event) {
  Form::showEvent(event);  // a new opening starts a new game first; shown again after hiding
  // Moved to a screen of another density, the board is painted again at that density.
  if (QWindow* window = windowHandle(); window && !followingScreens_) {
    connect(window, &QWindow::screenChanged, this, [this] { requestPaint(); });
    followingScreens_ = true;
  }
  requestPaint();
}

bool BattleWindow::matchScreenDensity() {
  const double ratio = devicePixelRatioF();
  if (DeviceScale(ratio) == DeviceScale(canvas_.devicePixelRatio())) return false;
  canvas_.setDevicePixelRatio(ratio, palette().color(QPalette::Button));
  return true;
}

bool BattleWindow::event(QEvent* event) {
  // Restored from the task bar: the window is painted again. (The picture itself survives being
  // covered by other windows; the quiz repaints the board itself when it closes.)
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) requestPaint();
  return Form::event(event);
}

}  // namespace cizhen
