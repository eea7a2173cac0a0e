#pragma once
// The meaning quiz: an English word and four Chinese meaning lines, answered with one of four
// buttons. The first question of each opening asks about the word of one of the player's own
// units; a right answer promotes that unit. Besides single questions: a more-questions mode,
// an automatic run of 10 questions with their answers, and a list of all words.

#include <QByteArray>
#include <array>
#include <bitset>
#include <vector>

#include "battle/Opponent.h"
#include "battle/WordTable.h"

namespace cizhen {

struct BattleState;
class AnswerRecord;
class MissedWords;
class Pause;
class RandomSource;
class Voice;

// The page the quiz writes on, a line at a time; the quiz window shows it in its text box.
class QuizPage {
 public:
  virtual ~QuizPage() = default;
  virtual void clear() = 0;
  virtual void append(const QByteArray& cp936Line) = 0;
};

struct QuizServices {
  const WordTable& words;
  BattleState& battle;
  RandomSource& random;
  Pause& pause;
  QuizPage& page;
  Voice* voice = nullptr;           // speaks each question's word, when there is a voice
  MissedWords* missed = nullptr;    // keeps the words answered wrongly, when there is a book
  AnswerRecord* answers = nullptr;  // keeps every answer for the learner's memory, when there is a record
};

class Quiz {
 public:
  static constexpr int kAnswerWaitMs = 12000;
  static constexpr int kAutoRunWaitMs = 10000;
  // Four choices need four words; with fewer the quiz asks nothing.
  static constexpr int kFewestWords = 4;

  explicit Quiz(QuizServices services) : s_(services) {}

  // The window opens: everything back to its start, then the question on a unit of the
  // player's side (blue against the computer and as the first mover, red as the second mover).
  void openQuiz(Opponent opponent);
  void answer(int choice);  // "1" to "4"
  // "多出题": more-questions mode while the click count mod 10 is 1.
  void toggleMoreQuestions();
  // "自动10题": ten random questions, each shown and then answered after a wait.
  void runAutoQuestions();
  // Asked during the automatic run (from a wait): the run ends once the current question has
  // its answer.
  void stopAutoRun() { stopRequested_ = true; }
  // "列单词": the words of the table, then each word with its meaning.
  void listWords();

  int questionWord = 0;
  int rightChoice = 0;
  std::array<int, 5> choiceWords{};  // [1] to [4]
  int givenAnswer = 0;
  int unitSlot = 0;
  int moreClicks = 0;
  int autoRan = 0;
  int answered = 0;
  int promotedSlot = 0;  // unitSlot + 1 of the unit the last right answer promoted; 0 none
  std::array<QByteArray, 5> quizTexts;

  bool moreQuestionsMode() const { return moreClicks % 10 == 1; }
  // This opening found fewer than four words with meanings in the table and asked nothing;
  // the window says so and closes.
  bool hasTooFewWords() const { return static_cast<int>(askable_.size()) < kFewestWords; }

 private:
  void askUnitQuestion();
  void askRandomQuestion(int word);
  void buildChoices();
  void appendChoices();
  void evaluate(int given);
  bool promoteUnit();  // true when the unit rose
  // What the page says of the unit after a right answer to the unit question.
  QByteArray promotionLine(bool promoted) const;
  void keepMissedWord();
  void recordAnswer(bool right);
  int drawChoice();
  int drawWord();
  bool isAskable(int slot) const;
  void speakQuestion();

  QuizServices s_;
  Side playerSide_ = Side::Blue;  // the side of the player the quiz promotes
  bool tiedToUnit_ = false;       // the question is about the word of a unit in unitSlot
  bool answerShown_ = false;      // the page shows the answer to the question asked last
  bool stopRequested_ = false;    // the automatic run ends after the current question
  // The words whose answers this opening of the quiz has shown: asked again, they test nothing.
  std::bitset<WordTable::kSlots> answeredWords_;
  // The slots that hold both a word and a meaning, in slot order: questions and choices are
  // drawn from these only, so the quiz never shows a blank. With all fifty filled, a draw
  // over them is the plain draw over the fifty slots.
  std::vector<int> askable_;
};

}  // namespace cizhen
