#include "vocabulary/Quiz.h"

#include <utility>

#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/Practice.h"
#include "battle/Promotion.h"
#include "battle/WordTable.h"
#include "platform/Cp936.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/Voice.h"
#include "vocabulary/AnswerRecord.h"
#include "vocabulary/MissedWords.h"

namespace cizhen {

namespace {

const QByteArray kTwoBlanks("  ");

const QByteArray& refused() {
  static const QByteArray text = cp936(" 不能再选！！！");
  return text;
}

// After a counted answer on the practice level: how many more answers of this opening pay.
QByteArray practiceAnswersNote(int left) {
  return left > 0 ? cp936("  本次还有") + QByteArray::number(left) + cp936("题有奖") : cp936("  本次有奖的题已答完");
}

QByteArray number(int value) { return QByteArray::number(value); }

const QByteArray& choiceSeparator() {
  static const QByteArray text = cp936(" 、 ");
  return text;
}

// After a wrong answer, or none, the right choice is marked, and the one given beside it: the
// player sees at once which meaning belonged to the word.
QByteArray choiceMark(int choice, int given, int rightChoice) {
  static const QByteArray rightMark = cp936("   ←正确答案"), givenMark = cp936("   ←你选的");
  if (given == rightChoice) return {};
  if (choice == rightChoice) return rightMark;
  return choice == given ? givenMark : QByteArray();
}

}  // namespace

// The slot check comes first, as it guards the two array reads; askUnitQuestion also passes word
// numbers straight from a roster.
bool Quiz::isAskable(int slot) const {
  return WordTable::isSlot(slot) && !s_.words.word[slot].isEmpty() && !s_.words.meaning[slot].isEmpty();
}

// Needs a non-empty askable_; callers make sure of it through hasTooFewWords.
int Quiz::drawWord() { return askable_[static_cast<size_t>(s_.random.random(static_cast<int>(askable_.size())))]; }

void Quiz::openQuiz(Opponent opponent) {
  playerSide_ = localSide(opponent);
  startPracticeQuiz(s_.battle);
  autoRan = answered = promotedSlot = unitSlot = moreClicks = givenAnswer = rightChoice = 0;
  choiceWords.fill(0);
  quizTexts.fill(kTwoBlanks);
  tiedToUnit_ = false;
  answerShown_ = false;
  answeredWords_.reset();
  s_.page.clear();
  askable_.clear();
  for (int slot = 0; slot < WordTable::kSlots; ++slot)
    if (isAskable(slot)) askable_.push_back(slot);
  if (hasTooFewWords()) {
    s_.page.append(cp936("  词表里的单词太少（至少要 4 个），不能出题"));
    return;
  }
  askUnitQuestion();
}

void Quiz::askUnitQuestion() {
  const UnitRoster& roster = s_.battle.roster(playerSide_);
  int slots[kBlueSlots];
  int count = 0;
  // Only units whose word the table holds: a unit whose slot is empty has nothing to ask.
  for (int slot = 0; slot < kBlueSlots; ++slot)
    if (roster.wordIndex[slot] >= 0 && isAskable(roster.wordIndex[slot])) slots[count++] = slot;
  int k = s_.random.random(count);
  // A grade-3 unit is asked less often: a second draw replaces it, whatever it gives.
  if (count > 0 && gradeOf(roster.rank[slots[k]]) == 3) k = s_.random.random(count);
  if (count > 0) {
    unitSlot = slots[k];
    questionWord = roster.wordIndex[unitSlot];
    tiedToUnit_ = true;
  } else {
    questionWord = askable_.front();  // no unit left: a question on the first word, tied to nothing
  }
  quizTexts[0] = s_.words.word[questionWord];
  answerShown_ = false;
  buildChoices();
  s_.page.append(kTwoBlanks);
  s_.page.append(" " + quizTexts[0]);
  s_.page.append(kTwoBlanks);
  appendChoices();
  speakQuestion();
}

void Quiz::askRandomQuestion(int word) {
  unitSlot = 0;
  tiedToUnit_ = false;
  quizTexts.fill(kTwoBlanks);
  rightChoice = 0;
  choiceWords.fill(0);
  givenAnswer = 0;
  questionWord = word;
  quizTexts[0] = s_.words.word[questionWord];
  answerShown_ = false;
  buildChoices();
  s_.page.append(" " + quizTexts[0]);
  s_.page.append(kTwoBlanks);
  appendChoices();
  speakQuestion();
}

void Quiz::speakQuestion() {
  if (!s_.voice) return;
  const QString notice = s_.voice->speak(quizTexts[0]);
  if (!notice.isEmpty()) s_.page.append(toCp936(QStringLiteral("  ") + notice));
}

// Takes one to three draws: the question word is redrawn at most twice.
int Quiz::drawChoice() {
  int choice = drawWord();
  if (choice == questionWord) choice = drawWord();
  if (choice == questionWord) choice = drawWord();
  return choice;
}

void Quiz::buildChoices() {
  auto allDistinct = [this] {
    for (int a = 1; a <= 4; ++a)
      for (int b = a + 1; b <= 4; ++b)
        if (choiceWords[a] == choiceWords[b]) return false;
    return true;
  };
  // Four distinct wrong words; a broken random source gives up after many rounds rather than hang.
  for (int round = 0; round < 10000; ++round) {
    for (int n = 1; n <= 4; ++n) {
      choiceWords[n] = drawChoice();
      quizTexts[n] = number(n) + choiceSeparator() + s_.words.meaning[choiceWords[n]];
    }
    if (allDistinct()) break;
  }
  // The right meaning overwrites one drawn choice, so three of the four stay. A draw of 2 gives
  // right = 3, and text, word and rightChoice must all change together for that place.
  const int right = s_.random.random(4) + 1;
  quizTexts[right] = number(right) + choiceSeparator() + s_.words.meaning[questionWord];
  choiceWords[right] = questionWord;
  rightChoice = right;
}

void Quiz::appendChoices() {
  for (int n = 1; n <= 4; ++n) s_.page.append(quizTexts[n]);
}

void Quiz::answer(int choice) {
  if (hasTooFewWords()) return;
  if (moreQuestionsMode()) answered = 0;
  if (answered == 1)
    s_.page.append(refused());
  else
    evaluate(choice);
  answered = 1;
  if (moreQuestionsMode()) {
    s_.pause.wait(kAnswerWaitMs);
    const int word = drawWord();
    s_.page.clear();
    askRandomQuestion(word);
  }
}

void Quiz::evaluate(int given) {
  const WordTable& words = s_.words;
  givenAnswer = given;
  // A question whose answer the page has shown already, or a word answered earlier in this
  // opening, is no test of the word any more.
  const bool known = WordTable::isSlot(questionWord) && answeredWords_.test(questionWord);
  const bool newQuestion = !std::exchange(answerShown_, true) && !known;
  if (WordTable::isSlot(questionWord)) answeredWords_.set(questionWord);
  // On the practice level the first answers in more-questions mode pay when right.
  const bool counted = moreQuestionsMode() && newQuestion && given != 0 && isPracticeGame(s_.battle) && practiceAnswersLeft(s_.battle) > 0;
  const bool paid = counted && rewardPracticeAnswer(s_.battle, given == rightChoice);
  s_.page.append(" ");
  const bool right = given == rightChoice && given != 0;
  for (int n = 1; n <= 4; ++n) {
    quizTexts[n] = number(n) + choiceSeparator() + words.word[choiceWords[n]] + kTwoBlanks + words.meaning[choiceWords[n]];
    s_.page.append(quizTexts[n] + choiceMark(n, given, rightChoice));
  }
  s_.page.append(" ");
  if (right) {
    s_.page.append(cp936("  OK!  你很聪明哟！ "));
    // Only the unit question promotes, and only a unit that can still rise.
    if (tiedToUnit_ && !moreQuestionsMode()) s_.page.append(kTwoBlanks + words.word[questionWord] + promotionLine(promoteUnit()));
    if (paid) s_.page.append(cp936("  练习奖励：蓝金 +") + number(kPracticeGoldPerAnswer));
  } else if (given != 0) {
    s_.page.append(cp936("  可惜！你还要多努力！ "));
    keepMissedWord();
  }
  if (given != 0) recordAnswer(given == rightChoice);
  s_.page.append(" ");
  if (counted) s_.page.append(practiceAnswersNote(practiceAnswersLeft(s_.battle)));
  s_.page.append(cp936("  注意写法： ") + words.word[questionWord]);
}

void Quiz::keepMissedWord() {
  if (!s_.missed) return;
  const QString notice = s_.missed->add(s_.words.word[questionWord], s_.words.meaning[questionWord]);
  if (!notice.isEmpty()) s_.page.append(toCp936(QStringLiteral("  ") + notice));
}

void Quiz::recordAnswer(bool right) {
  if (!s_.answers) return;
  const QString notice = s_.answers->recordAnswer(s_.words.word[questionWord], right);
  if (!notice.isEmpty()) s_.page.append(toCp936(QStringLiteral("  ") + notice));
}

QByteArray Quiz::promotionLine(bool promoted) const {
  if (promoted) return cp936(" 得到一个星");
  // A grade-3 unit rises no further while it rests, nor past level 9.
  return restTurnsOf(s_.battle.roster(playerSide_).rank[unitSlot]) > 0 ? cp936(" 在休息，这次没有升级") : cp936(" 已到最高级，没有升级");
}

bool Quiz::promoteUnit() {
  // The battle's rule decides whether the unit may rise; the quiz keeps the slot to report.
  if (!promoteForRightAnswer(s_.battle, playerSide_, unitSlot)) return false;
  promotedSlot = unitSlot + 1;
  return true;
}

void Quiz::toggleMoreQuestions() {
  ++moreClicks;
  if (autoRan == 1) {
    moreClicks = 0;
    s_.page.append(refused());
  }
  // On the practice level the mode goes on with a new question when the page shows an answer
  // already: the first paid answer is then a word not seen yet, without a wait before it.
  if (moreQuestionsMode() && answerShown_ && isPracticeGame(s_.battle) && !hasTooFewWords()) {
    s_.page.clear();
    askRandomQuestion(drawWord());
  }
}

void Quiz::runAutoQuestions() {
  if (hasTooFewWords()) return;
  autoRan = 1;
  stopRequested_ = false;
  for (int i = 1; i <= 10 && !stopRequested_; ++i) {
    s_.page.clear();
    askRandomQuestion(drawWord());
    s_.page.append(kTwoBlanks);
    s_.page.append(cp936("上为第 ") + number(i) + cp936(" 题"));
    s_.page.append(QByteArray(37, '*'));
    s_.pause.wait(kAutoRunWaitMs);
    s_.page.append(cp936("第 ") + number(i) + cp936(" 题答案"));
    evaluate(0);
    if (stopRequested_) break;
    s_.pause.wait(kAutoRunWaitMs);
  }
  answered = 1;
}

void Quiz::listWords() {
  const WordTable& words = s_.words;
  s_.page.clear();
  for (int i = 0; i < WordTable::kSlots; ++i) s_.page.append(" " + number(i + 1) + ":  " + words.word[i]);
  s_.page.append(" ");
  for (int i = 0; i < WordTable::kSlots; ++i) {
    s_.page.append(" " + number(i + 1) + ":  " + words.word[i]);
    s_.page.append(" " + words.meaning[i]);
  }
}

}  // namespace cizhen
