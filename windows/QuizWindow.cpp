#include "windows/QuizWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "battle/GameOptions.h"
#include "battle/Opponent.h"
#include "platform/Cp936.h"
#include "platform/Fonts.h"
#include "platform/Notices.h"
#include "platform/qt/Controls.h"

namespace cizhen {

namespace {
const QString kTitle = QStringLiteral("WD词阵对弈");
// Ten questions, each shown and then answered for one wait.
constexpr int kAutomaticRunMs = 10 * 2 * Quiz::kAutoRunWaitMs;
}  // namespace

QuizWindow::QuizWindow(QuizWindowServices services, QWidget* parent)
    : Form(QStringLiteral("Form6"), kTitle, {618, 454}, parent),
      startOptions_(services.startOptions),
      notices_(services.notices),
      quiz_({services.words, services.battle, services.random, pause_, *this, services.voice, services.missed, services.answers}) {
  buildControls();
  // Escape is the quiz's EXIT; Return presses no button the player has not chosen.
  setCloseKeys(CloseKeys::EscapeOnly);
  pause_.setTicker([this](int stepMs) {
    showBusyCaption();
    busyLeftMs_ = std::max(0, busyLeftMs_ - stepMs);
  });
}

void QuizWindow::buildControls() {
  const QString song = QStringLiteral("宋体");
  Memo1 = place(new QPlainTextEdit(this), "Memo1", {8, 8, 489, 409}, {gameFontPixels(song, 16), {}});
  Memo1->setReadOnly(true);
  const ControlLook plain{gameFontPixels(song, 13), {}};
  auto button = [&](const char* name, QRect geometry, const QString& caption, const ControlLook& look, auto handler) {
    auto* control = place(new QPushButton(caption, this), name, geometry, look);
    connect(control, &QPushButton::clicked, this, handler);
    buttons_.append(control);
    return control;
  };
  button("Button7", {520, 32, 73, 25}, QStringLiteral("自动10题"), plain,
         [this] { runBusy(Busy::AutomaticRun, kAutomaticRunMs, [this] { quiz_.runAutoQuestions(); }); });
  button("Button8", {528, 80, 57, 25}, QStringLiteral("列单词"), plain, [this] { quiz_.listWords(); });
  moreQuestions_ = button("Button1", {528, 128, 57, 25}, QStringLiteral("多出题"), {plain.font, kRed}, [this] { toggleMoreQuestions(); });
  moreQuestions_->setCheckable(true);
  const char* answers[] = {"Button3", "Button4", "Button5", "Button6"};
  for (int n = 1; n <= 4; ++n)
    button(answers[n - 1], {536, 176 + 36 * (n - 1), 41, 25}, QString::number(n), plain, [this, n] { answer(n); });
  exit_ = button("Button2", {528, 368, 57, 25}, QStringLiteral("EXIT"), plain, [this] { reject(); });
  // Not among the buttons that rest during a wait: it is the one that works only then.
  continue_ = place(new QPushButton(QStringLiteral("继续 (N)"), this), "Continue", {520, 324, 73, 25}, plain);
  continue_->setEnabled(false);
  continue_->setFocusPolicy(Qt::NoFocus);
  connect(continue_, &QPushButton::clicked, this, &QuizWindow::continueNow);
  gate_.setPassage([this](QObject* watched, QEvent* event) { return isContinueInput(watched, event) || isStopInput(watched, event); });
}

void QuizWindow::beginQuiz() {
  setWindowTitle(kTitle);
  closeWhenIdle_ = false;
  quiz_.openQuiz(startOptions_.opponentChoice);
  moreQuestions_->setChecked(quiz_.moreQuestionsMode());
  // A network game keeps its waits: the button would never work there.
  continue_->setVisible(!isNetworkGame(startOptions_.opponentChoice));
  // The focus on no button: a key pressed as the window opens answers nothing and starts no run.
  Memo1->setFocus(Qt::OtherFocusReason);
  if (quiz_.hasTooFewWords()) {
    // Told once the window is up, then closed: the turn end that opened it goes on.
    QTimer::singleShot(0, this, [this] {
      if (notices_) notices_->messageBox(QStringLiteral("词表里的单词太少，至少要 4 个才能出题。请从 File → 选新单词 导入词表。"), kTitle);
      reject();
    });
  }
}

void QuizWindow::answer(int choice) {
  // In more-questions mode every answer is followed by a wait before the next question.
  if (quiz_.moreQuestionsMode())
    runBusy(Busy::NextQuestion, Quiz::kAnswerWaitMs, [this, choice] { quiz_.answer(choice); });
  else
    quiz_.answer(choice);
}

void QuizWindow::toggleMoreQuestions() {
  quiz_.toggleMoreQuestions();
  // The button's own toggling may disagree with the mode (a refusal after the automatic run, or
  // clicks that count past the mode): it shows the mode.
  moreQuestions_->setChecked(quiz_.moreQuestionsMode());
}

void QuizWindow::runBusy(Busy busy, int plannedMs, const std::function<void()>& handler) {
  if (isBusy()) return;
  {
    InputGate::Hold hold(gate_);
    busy_ = busy;
    busyLeftMs_ = plannedMs;
    for (QPushButton* button : buttons_) button->setEnabled(false);
    continue_->setEnabled(canContinue());
    exit_->setEnabled(busy == Busy::AutomaticRun);
    handler();
    busy_ = Busy::No;
    continue_->setEnabled(false);
    for (QPushButton* button : buttons_) button->setEnabled(true);
    Memo1->setFocus(Qt::OtherFocusReason);
  }
  setWindowTitle(kTitle);
  if (closeWhenIdle_) {
    closeWhenIdle_ = false;
    reject();
  }
}

bool QuizWindow::canContinue() const { return busy_ == Busy::NextQuestion && !isNetworkGame(startOptions_.opponentChoice); }

void QuizWindow::continueNow() {
  if (canContinue()) pause_.finishEarly();
}

namespace {
bool isContinueKey(const QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_N;
}

bool isMouseInput(const QEvent* event) {
  const QEvent::Type type = event->type();
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

bool isEscapeKey(const QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}
}  // namespace

// A click comes to the window's native handle first, in window coordinates, then to the button
// itself.
bool QuizWindow::isClickOn(const QPushButton* button, QObject* watched, QEvent* event) const {
  if (!isMouseInput(event)) return false;
  if (watched == button) return true;
  return watched == static_cast<QObject*>(windowHandle()) &&
         button->geometry().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
}

bool QuizWindow::isContinueInput(QObject* watched, QEvent* event) const {
  if (!canContinue()) return false;
  return isContinueKey(event) || isClickOn(continue_, watched, event);
}

bool QuizWindow::isStopInput(QObject* watched, QEvent* event) const {
  if (busy_ != Busy::AutomaticRun) return false;
  return isEscapeKey(event) || isClickOn(exit_, watched, event);
}

void QuizWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_1 && key <= Qt::Key_4) {
    // The keypad's digits come with the same keys; a key held down answers once.
    if (!event->isAutoRepeat() && !isBusy()) answer(key - Qt::Key_1 + 1);
    event->accept();
    return;
  }
  if (key == Qt::Key_N) {
    continueNow();
    event->accept();
    return;
  }
  Form::keyPressEvent(event);
}

void QuizWindow::showBusyCaption() {
  const int seconds = (busyLeftMs_ + 999) / 1000;
  QString wait = busy_ == Busy::AutomaticRun ? QStringLiteral("自动10题进行中，还剩 %1 秒").arg(seconds)
                                             : QStringLiteral("%1 秒后出下一题").arg(seconds);
  if (canContinue()) wait += QStringLiteral("（按“继续”或 N 键马上出）");
  QString caption = kTitle + QStringLiteral("  ") + wait;
  if (closeWhenIdle_) caption += busy_ == Busy::AutomaticRun ? QStringLiteral("  本题答完后关闭") : QStringLiteral("  本轮结束后关闭");
  setWindowTitle(caption);
}

void QuizWindow::closeEvent(QCloseEvent* event) {
  if (isBusy()) {
    event->ignore();
    closeWhenIdle();
    return;
  }
  Form::closeEvent(event);
}

void QuizWindow::reject() {
  if (isBusy()) {
    closeWhenIdle();
    return;
  }
  Form::reject();
}

void QuizWindow::closeWhenIdle() {
  closeWhenIdle_ = true;
  showBusyCaption();  // said at once, not at the next second
  if (busy_ == Busy::AutomaticRun) {
    quiz_.stopAutoRun();
    pause_.finishEarly();
  }
}

void QuizWindow::clear() { Memo1->clear(); }

void QuizWindow::append(const QByteArray& cp936Line) { Memo1->appendPlainText(fromCp936(cp936Line)); }

}  // namespace cizhen
