#pragma once
// The quiz window: four-choice questions on the meanings of the words. The turn end
// opens it; a right answer to its first question promotes one of the player's units.

#include <QList>

#include "battle/TurnEnd.h"
#include "platform/qt/EventLoopPause.h"
#include "platform/qt/Form.h"
#include "platform/qt/InputGate.h"
#include "vocabulary/Quiz.h"

class QPlainTextEdit;
class QPushButton;

namespace cizhen {

class AnswerRecord;
class MissedWords;
class Notices;
class Voice;
struct GameOptions;

struct QuizWindowServices {
  const WordTable& words;
  BattleState& battle;
  RandomSource& random;
  const GameOptions& startOptions;
  Notices* notices = nullptr;       // says when the table has too few words to ask
  Voice* voice = nullptr;           // speaks each question's word
  MissedWords* missed = nullptr;    // keeps the words answered wrongly
  AnswerRecord* answers = nullptr;  // keeps every answer for the learner's memory
};

class QuizWindow final : public Form, public QuizLink, private QuizPage {
  Q_OBJECT
 public:
  explicit QuizWindow(QuizWindowServices services, QWidget* parent = nullptr);

  void showQuiz() override { showModal(); }
  int promotedSlot() const override { return quiz_.promotedSlot; }
  void clearPromotedSlot() override { quiz_.promotedSlot = 0; }

  Quiz& quiz() { return quiz_; }
  QPlainTextEdit* memo() const { return Memo1; }
  // The quiz's waits; tests shorten them.
  EventLoopPause& waits() { return pause_; }
  bool isBusy() const { return busy_ != Busy::No; }

  void FormActivate() override { beginQuiz(); }

  // "继续", or the N key: against the computer the wait after an answer in more-questions mode
  // ends at once and the next question comes. Nothing at any other time.
  void continueNow();
  // The wait after an answer may be cut short now.
  bool canContinue() const;

  // EXIT, Escape and the window's close: the window closes, after the wait under way. During
  // the automatic run that wait ends at once and the run ends with the current question's
  // answer, so that a press on "自动10题" by mistake costs no 200 seconds.
  void reject() override;

 protected:
  // While a wait runs, a close request is taken note of and carried out when the wait is over.
  void closeEvent(QCloseEvent* event) override;
  // The keys 1 to 4, on the main keys or the keypad, answer as the buttons do; N is "继续".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Busy { No, NextQuestion, AutomaticRun };

  void clear() override;
  void append(const QByteArray& cp936Line) override;
  void buildControls();
  // The window opens: the quiz starts over with its first question, or, with too few words,
  // says so and closes.
  void beginQuiz();
  // Runs a handler that waits `plannedMs` in all: the buttons rest, input is dropped, and the
  // caption counts the seconds down.
  void runBusy(Busy busy, int plannedMs, const std::function<void()>& handler);
  void showBusyCaption();
  void answer(int choice);
  void toggleMoreQuestions();
  // The only input the gate lets through during a wait: a click on "继续" or the N key, while
  // the wait may be cut short.
  bool isContinueInput(QObject* watched, QEvent* event) const;
  // During the automatic run the gate lets EXIT and Escape through as well.
  bool isStopInput(QObject* watched, QEvent* event) const;
  bool isClickOn(const QPushButton* button, QObject* watched, QEvent* event) const;
  // The close asked for while busy: noted, said in the caption, and the automatic run stopped.
  void closeWhenIdle();

  const GameOptions& startOptions_;
  Notices* notices_;
  EventLoopPause pause_;
  Quiz quiz_;
  InputGate gate_{*this};
  Busy busy_ = Busy::No;
  int busyLeftMs_ = 0;
  bool closeWhenIdle_ = false;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* moreQuestions_ = nullptr;  // "多出题", shown pressed while the mode is on
  QPushButton* continue_ = nullptr;       // "继续": rests but during a wait it may end
  QPushButton* exit_ = nullptr;           // "EXIT": also ends the automatic run
  QList<QPushButton*> buttons_;           // the buttons that rest during every wait
};
using TForm6 = QuizWindow;

}  // namespace cizhen
