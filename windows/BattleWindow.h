#pragma once
// The battle window: the board on a persistent picture, the "pass" button and the
// network controls. It owns the game state and forwards its events to the battle rules.

#include <QTime>
#include <functional>
#include <memory>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardPictures.h"
#include "battle/TurnEnd.h"
#include "network/GameLink.h"
#include "network/MessageAssembler.h"
#include "network/MessageSender.h"
#include "platform/Canvas.h"
#include "platform/qt/EventLoopPause.h"
#include "platform/qt/FocusAfterPause.h"
#include "platform/qt/Form.h"
#include "platform/qt/HandlerQueue.h"
#include "platform/qt/InputGate.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cizhen {

class CanvasView;
class Notices;
struct GameOptions;

struct BattleWindowServices {
  SoundPlayer& sound;
  RandomSource& random;
  const WordTable& words;
  const GameOptions& startOptions;
  Notices& notices;
  std::function<QString()> playerName;   // the start window's name box
  quint16 port = kGamePort;              // tests use a free one
  Voice* voice = nullptr;                // speaks the word of a unit the player clicks
  QTime created = QTime::currentTime();  // the game's start, which "打开接收" names
  // Gives the table its words for a new game against that opponent, before the armies take
  // theirs; without it every game has the table as it stands.
  std::function<void(Opponent)> chooseWords = nullptr;
};

class BattleWindow final : public Form, private BattleWindowHooks {
  Q_OBJECT
 public:
  BattleWindow(BattleWindowServices services, QWidget* parent = nullptr);
  ~BattleWindow() override;

  BattleState& state() { return state_; }
  const BattleState& state() const { return state_; }
  BattleContext& battle() { return context_; }
  const Canvas& canvas() const { return canvas_; }
  QPlainTextEdit* memo() const { return Memo1; }

  // The handlers of the window's events and controls.
  void FormActivate() override { startGame(); }
  void FormPaint() { paintWindow(); }
  void FormMouseDown(QPoint position) { pressAt(position); }
  void Button1Click() { pass(); }
  void Button2Click() { chooseNetAction(); }
  void Button3Click() { runChosenNetAction(); }

  // A new game with the start window's choices, on a window cleared of the last one.
  void startGame();
  // Fills the picture with the window's background and paints the whole window on it.
  void paintWindow();
  // A press of any mouse button at a point of the board.
  void pressAt(QPoint position);
  // "pass": the end of the turn.
  void pass();
  // "net" chooses what "on" does next; "on" does it.
  void chooseNetAction();
  void runChosenNetAction();
  GameLink& link() { return *link_; }

  // The quiz that the turn end opens; the connection the turn is handed over on.
  void setQuiz(QuizLink& quiz) { quiz_ = &quiz; }

 protected:
  bool event(QEvent* event) override;
  // The window manager's close button: a game under way is not thrown away without asking.
  void closeEvent(QCloseEvent* event) override;
  // The window closes: its sockets are closed with it.
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setCaption(const QString& caption) override { setWindowTitle(caption); }
  void appendNotice(const QString& line) override;
  void reportFight(const FightReport& report) override;
  void requestClose() override { closeRequested_ = true; }
  // Paints once after the events that reveal the window, however many arrive together.
  void requestPaint();
  void buildControls();
  // Keeps the board's picture at the device pixels of the window's screen: made again when the
  // screen's ratio is not the canvas's (true then). Checked at a new game and before every
  // paint; a change of screen asks for a paint.
  bool matchScreenDensity();
  void received(const QByteArray& bytes, bool fromServerPeer);
  // The game's peer came or went: what it left half-sent is forgotten, and a
  // game under way cannot go on without it.
  void peerChanged(bool joined);
  void forgetPartialMessages();
  void showPeerGone();

  BattleWindowServices services_;
  BattleState state_;
  Canvas canvas_;
  BoardPictures pictures_;
  // Waits run the event loop, so the windows stay answered through fights and the end banner.
  EventLoopPause pause_;
  BattleContext context_;
  CanvasView* view_ = nullptr;
  bool paintRequested_ = false;
  bool followingScreens_ = false;
  bool closeRequested_ = false;
  bool peerGone_ = false;     // the opponent left a game under way: nothing more can happen in it
  bool peerRefused_ = false;  // the peer broke the rules: nothing more of it is read
  // Presses made while a handler animates, sleeps or plays the computer's turn are dropped.
  InputGate gate_{*this};
  // What the link and the window system bring in while a handler runs waits for its end.
  HandlerQueue afterHandler_{gate_, pause_, *this};
  FocusAfterPause focusAfterPause_{*this, pause_, afterHandler_};
  std::unique_ptr<GameLink> link_;
  std::unique_ptr<MessageSender> sender_;         // the turn end's records, as messages on link_
  MessageAssembler fromServerPeer_, fromClient_;  // new for every connection and every game
  QuizLink* quiz_ = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};
using TForm4 = BattleWindow;

}  // namespace cizhen
