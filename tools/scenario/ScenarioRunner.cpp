/*
 * Runs a text script on a complete battle fitted with recording doubles and gives back the state
 * and the recorded events as lines of text. run() splits the text into fields for
 * Battle::runLine(), whose handlers either write the state directly or drive the game's own code
 * with clicks, received bytes and passes. A directive that cannot be read throws ScenarioError,
 * which run() turns into a message with its line number. print() empties the event, send, sound
 * and pause recordings, so a dump shows what happened since the one before. The battle lives as
 * long as the runner, so another run() goes on from where the last one ended.
 */
#include "tools/scenario/ScenarioRunner.h"

#include <QRegularExpression>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardControllers.h"
#include "battle/BoardGeometry.h"
#include "battle/Media.h"
#include "battle/NewGame.h"
#include "battle/PeerTurnRules.h"
#include "battle/PointerInput.h"
#include "battle/ReceivedTurn.h"
#include "battle/TurnEnd.h"
#include "battle/WordTable.h"
#include "network/BattleMessages.h"
#include "network/MessageAssembler.h"
#include "network/MessageReceiver.h"
#include "network/MessageSender.h"
#include "network/PeerLink.h"
#include "platform/Canvas.h"
#include "platform/Cp936.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "tools/doubles/Doubles.h"
#include "vocabulary/Quiz.h"
#include "vocabulary/WordImport.h"

namespace cizhen {

namespace {

// The quiz's text box: what it holds now.
struct QuizLines final : QuizPage {
  // Emptied only through clear(); print() leaves the lines in place, so a later dump can show them
  // again.
  QList<QByteArray> lines;
  void clear() override { lines.clear(); }
  void append(const QByteArray& line) override { lines.append(line); }
};

// The quiz as the turn end opens it: it asks its question and is closed unanswered, unless a
// "quiz" directive answers it.
struct ScenarioQuiz final : QuizLink {
  // The three pointers own nothing. Battle's constructor aims them at its own members, and they
  // must be set before a turn end opens the quiz, since showQuiz() does not test them.
  QStringList* events = nullptr;
  Quiz* quiz = nullptr;
  // A pointer and not a copy, so that a later "mode" line is seen here too.
  const Opponent* opponent = nullptr;
  void showQuiz() override {
    events->append(QStringLiteral("quiz opened"));
    quiz->openQuiz(*opponent);
  }
  int promotedSlot() const override { return quiz->promotedSlot; }
  void clearPromotedSlot() override { quiz->promotedSlot = 0; }
};

// A directive that cannot be read.
struct ScenarioError {
  QString message;
};

// Both limits are included, and empty text fails like any other that is no number. For example
// "level=12" stops the script with: level must be a number from 0 to 9, not "12".
int number(const QString& text, int low, int high, const char* what) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high)
    throw ScenarioError{
        QStringLiteral("%1 must be a number from %2 to %3, not \"%4\"").arg(QLatin1String(what)).arg(low).arg(high).arg(text)};
  return value;
}

Side sideOf(const QString& text) {
  if (text == QLatin1String("red")) return Side::Red;
  if (text == QLatin1String("blue")) return Side::Blue;
  throw ScenarioError{QStringLiteral("a side is red or blue, not \"%1\"").arg(text)};
}

// `least` counts the directive itself, so "peer on" has two fields. Extra fields pass unless the
// handler checks them.
void expectFields(const QStringList& fields, qsizetype least, const char* usage) {
  if (fields.size() < least) throw ScenarioError{QStringLiteral("usage: %1").arg(QLatin1String(usage))};
}

}  // namespace

// Members are built in the order they are declared, and the later ones take references to the
// earlier: the sender to the peer, the quiz to words, state, random numbers and pause, the context
// to nearly everything. Keep that order when adding one. The runner holds the battle by pointer,
// so it stays at one address and the references remain valid.
struct ScenarioRunner::Battle {
  BattleState state;
  WordTable words;
  Canvas canvas{800, 553};
  testing::RecordingSoundPlayer sound;
  testing::RecordingPause pause;
  // The fixed seed makes the same script draw the same numbers in each new runner.
  SeededRandom random{1};
  testing::RecordingHooks log;
  testing::RecordingPeer peer;
  MessageSender sender{peer};
  QuizLines quizLines;
  Quiz quizState{{words, state, random, pause, quizLines}};
  // Set by the "quiz" directive alone; a quiz opened by a turn end shows as an event, without its
  // text.
  bool quizOpened = false;
  // Kept across "receive" lines, while a ReceivedTurn is made for each, so what it holds of a
  // message carries over to the next line.
  MessageAssembler incoming;
  ScenarioQuiz quiz;
  TurnEndLinks links{sender, quiz};
  BoardPictures pictures;
  BattleContext context{state, canvas, pictures, sound, pause, random, words, log};
  bool printedLast = false;

  Battle() {
    loadPictures(pictures);
    // A script without a "mode" line therefore plays against the computer.
    setMode(0);
    quiz.events = &log.events;
    quiz.quiz = &quizState;
    quiz.opponent = &state.opponent;
    // Texts on the status strip and the end-of-game banner are part of what a pass shows.
    canvas.setTextListener([this](int x, int y, int points, const QByteArray& text) {
      // The canvas is 553 high, so the strip is its bottom 25 pixels. The two tests are
      // independent: a 30-point text on the strip would be recorded twice.
      if (y >= 528) log.events.append(QStringLiteral("strip %1 %2").arg(x).arg(fromCp936(text)));
      if (points == 30) log.events.append(QStringLiteral("banner ") + fromCp936(text));
    });
  }

  // The scenario's "mode" number is the opponent's: 0 the computer, 1 and 2 a network game
  // with this machine moving first or second.
  void setMode(int mode) {
    // The cast relies on the numbering of Opponent; runLine() lets only 0 to 2 through.
    const Opponent opponent = static_cast<Opponent>(mode);
    // The battle state is reset, so a "mode" line belongs before the lines that place sites and
    // units. Words and recordings are not touched.
    resetBattle(state, opponent);
    // Against the computer its roster runs to 49 slots, as its first army sets it.
    if (!isNetworkGame(opponent)) state.redRoster.slotLimit = 49;
    state.mapReady = true;
  }

  void word(const QStringList& fields) {
    // The meaning may be left out and is then stored empty.
    expectFields(fields, 3, "word SLOT WORD MEANING...");
    const int slot = number(fields[1], 0, WordTable::kSlots - 1, "a word slot");
    const QByteArray text = toCp936(fields[2]);
    const DisplayLines lines = splitWord(text, 1);
    words.word[slot] = text;
    // The length counts CP936 bytes, so a Chinese character adds two.
    words.wordLength[slot] = static_cast<int>(text.size());
    words.wordLine1[slot] = lines.line1;
    words.wordLine2[slot] = lines.line2;
    // run() has already split the line at blanks, so a run of several blanks in the meaning comes
    // back as one.
    words.meaning[slot] = toCp936(fields.mid(3).join(QLatin1Char(' ')));
    // Worked out from the stored meaning, so it has to follow the line above.
    words.posClass[slot] = partOfSpeechClass(words.meaning[slot]);
  }

  void site(const QStringList& fields) {
    expectFields(fields, 4, "site COLUMN ROW CODE");
    const int column = number(fields[1], 0, kColumns - 1, "a column");
    const int row = number(fields[2], 0, kRows - 1, "a row");
    // The grids are indexed row first, though the directives name the column first.
    state.siteGrid[row][column] = number(fields[3], 0, 9999, "a site code");
  }

  void unit(const QStringList& fields) {
    expectFields(fields, 5, "unit red|blue SLOT COLUMN ROW [grade=G] [level=L] [rest=R] [health=H] [word=W]");
    const Side side = sideOf(fields[1]);
    UnitRoster& roster = state.roster(side);
    const int slot = number(fields[2], 0, roster.capacity - 1, "a slot");
    const int column = number(fields[3], 0, kColumns - 1, "a column");
    const int row = number(fields[4], 0, kRows - 1, "a row");
    // Without an option the unit takes the word whose number equals its slot. With word=-1 its
    // code still goes on the grid, but print() leaves the slot out and standsOnBoard() denies it.
    int grade = 0, level = 0, rest = 0, word = slot;
    float health = 100.0f;
    for (const QString& option : fields.mid(5)) {
      // The value is all that follows the first "="; an option without one has an empty value,
      // which the number checks reject.
      const QString key = option.section(QLatin1Char('='), 0, 0), value = option.section(QLatin1Char('='), 1);
      if (key == QLatin1String("grade"))
        grade = number(value, 0, 3, "grade");
      else if (key == QLatin1String("level"))
        level = number(value, 0, 9, "level");
      else if (key == QLatin1String("rest"))
        rest = number(value, 0, 9, "rest");
      else if (key == QLatin1String("word"))
        word = number(value, -1, WordTable::kSlots - 1, "word");
      else if (key == QLatin1String("health")) {
        bool ok = false;
        // Any number is accepted, with no range, unlike the other options.
        health = value.toFloat(&ok);
        if (!ok) throw ScenarioError{QStringLiteral("health must be a number, not \"%1\"").arg(value)};
      } else {
        throw ScenarioError{QStringLiteral("unknown unit option \"%1\"").arg(option)};
      }
    }
    roster.wordIndex[slot] = word;
    roster.column[slot] = column;
    roster.row[slot] = row;
    // Three values share one number: rest 2, level 3 and grade 1 give 231. The ranges above keep
    // level and grade to one digit each.
    roster.rank[slot] = rest * 100 + level * 10 + grade;
    roster.health[slot] = health;
    // Roster and grid are written together because standsOnBoard() asks that they agree.
    state.unitGrid[row][column] = unitCode(side, grade, slot);
  }

  void click(const QStringList& fields) {
    expectFields(fields, 4, "click blue|red COLUMN ROW [replayed]");
    const Side side = sideOf(fields[1]);
    const int column = number(fields[2], 0, kColumns - 1, "a column");
    const int row = number(fields[3], 0, kRows - 1, "a row");
    const bool replayed = fields.size() > 4 && fields[4] == QLatin1String("replayed");
    // A misspelt last word is refused, as it would otherwise run as a local click.
    if (fields.size() > 4 && !replayed) throw ScenarioError{QStringLiteral("a click ends with \"replayed\" or nothing")};
    // A replayed click names its cell directly and skips the hit test.
    if (replayed) {
      (side == Side::Red ? clickBoardAsRed : clickBoardAsBlue)(context, column, row, true);
    } else {
      // A local click lands on the cell's centre and goes through the hit test.
      pressCell(context, {column, row}, side);
    }
  }

  void counter(const QStringList& fields) {
    const QString& directive = fields[0];
    // These two counts belong to the whole battle, so they take no side and are dealt with before
    // the side is read.
    if (directive == QLatin1String("year") || directive == QLatin1String("passcount")) {
      expectFields(fields, 2, "year N | passcount N");
      (directive == QLatin1String("year") ? state.year : state.passCount) = number(fields[1], 0, 100000, "the count");
      return;
    }
    expectFields(fields, 3, "gold|cursor|nextword red|blue N");
    const Side side = sideOf(fields[1]);
    const bool red = side == Side::Red;
    // The last branch takes whatever name is left. It means "nextword" only because runLine() lets
    // just five names in, so a name added there needs its own branch here.
    if (directive == QLatin1String("gold")) {
      (red ? state.redGold : state.blueGold) = number(fields[2], 0, 150, "gold");
    } else if (directive == QLatin1String("cursor")) {
      (red ? state.redSlotCursor : state.blueSlotCursor) = number(fields[2], 0, state.roster(side).capacity - 1, "a slot");
    } else {
      (red ? state.nextRedWord : state.nextBlueWord) = number(fields[2], 0, WordTable::kSlots - 1, "a word slot");
    }
  }

  void answerQuiz(const QStringList& fields) {
    // Each "quiz" line opens a new question, even when no presses follow.
    quizState.openQuiz(state.opponent);
    quizOpened = true;
    for (const QString& press : fields.mid(1)) {
      if (press == QLatin1String("exit")) break;
      // "wrong" presses the button after the right one, going round after the fourth: 2 gives 3,
      // and 4 gives 1. The right choice is read at each press, since an answer may have brought a
      // new question.
      if (press == QLatin1String("more"))
        quizState.toggleMoreQuestions();
      else if (press == QLatin1String("auto"))
        quizState.runAutoQuestions();
      else if (press == QLatin1String("list"))
        quizState.listWords();
      else if (press == QLatin1String("right"))
        quizState.answer(quizState.rightChoice);
      else if (press == QLatin1String("wrong"))
        quizState.answer(quizState.rightChoice % 4 + 1);
      else
        quizState.answer(number(press, 1, 4, "an answer"));
    }
  }

  // Bytes from the other machine, as its socket delivers them: to the server on the red
  // machine, to the client on the blue one.
  void receive(const QStringList& fields) {
    expectFields(fields, 2, "receive HEX...");
    // The fields are joined first, so the hex digits may be grouped in any way.
    const QByteArray bytes = QByteArray::fromHex(fields.mid(1).join(QString()).toLatin1());
    // What arrives is the other side's play, hence the opposite of the side this machine plays.
    ReceivedTurn turn(context, opposite(localSide(state.opponent)));
    receiveBytes(incoming, bytes, turn);
  }

  // The order of the lines is fixed: state first, then the recordings by kind. How sends, events
  // and sounds followed one another across kinds is not shown.
  void print(QStringList& output) {
    for (int column = 0; column < kColumns; ++column)
      for (int row = 0; row < kRows; ++row)
        if (state.siteGrid[row][column] != 0 || state.unitGrid[row][column] != 0)
          output.append(QStringLiteral("cell %1 %2 site=%3 unit=%4")
                            .arg(column)
                            .arg(row)
                            .arg(state.siteGrid[row][column])
                            .arg(state.unitGrid[row][column]));
    for (Side side : {Side::Red, Side::Blue}) {
      const UnitRoster& roster = state.roster(side);
      // Walks the full capacity and not only up to slotLimit, so a unit placed beyond the limit
      // shows as well.
      for (int slot = 0; slot < roster.capacity; ++slot) {
        if (roster.wordIndex[slot] < 0) continue;
        // Nine significant digits tell any two float values apart, so even the smallest change in
        // health shows in the dump.
        output.append(QStringLiteral("%1 %2 word=%3 at %4 %5 rank=%6 health=%7 actions=%8")
                          .arg(side == Side::Red ? QStringLiteral("red") : QStringLiteral("blue"))
                          .arg(slot)
                          .arg(roster.wordIndex[slot])
                          .arg(roster.column[slot])
                          .arg(roster.row[slot])
                          .arg(roster.rank[slot])
                          .arg(QString::asprintf("%.9g", static_cast<double>(roster.health[slot])))
                          .arg(roster.turnActions[slot]));
      }
    }
    const Selection& selection = state.selection;
    output.append(QStringLiteral("selection unitSelected=%1 clickState=%2 cell=%3,%4")
                      .arg(int(selection.unitSelected))
                      .arg(static_cast<int>(selection.clickState))
                      .arg(selection.cell.x())
                      .arg(selection.cell.y()));
    // The move message of the clicks recorded so far, as its bytes would go. Its length byte is
    // shown as "b" (98): the scenarios have always shown the message before the pass filled it in.
    QByteArray message = encodeMoveMessage(state.outgoingMove);
    message[1] = 'b';
    QStringList bytes;
    // Without the cast, a byte such as 0xD6 would show as -42 instead of 214 where char is signed.
    for (char byte : message) bytes.append(QString::number(static_cast<unsigned char>(byte)));
    // The length is worked out from the number of clicks and printed separately, because the byte
    // list shows 98 in its place.
    output.append(
        QStringLiteral("move length=%1 bytes=%2").arg(moveLength(state.outgoingMove.clicks.size())).arg(bytes.join(QLatin1Char(','))));
    output.append(QStringLiteral("gold red=%1 blue=%2").arg(state.redGold).arg(state.blueGold));
    output.append(QStringLiteral("year=%1 passCount=%2").arg(state.year).arg(state.passCount));
    output.append(QStringLiteral("nextWord red=%1 blue=%2").arg(state.nextRedWord).arg(state.nextBlueWord));
    if (state.result.over())
      output.append(QStringLiteral("result redGone=%1 blueGone=%2").arg(int(state.result.redGone)).arg(int(state.result.blueGone)));
    for (const QByteArray& message : peer.sent) output.append(QStringLiteral("send ") + QString::fromLatin1(message.toHex(' ')));
    output.append(log.events);
    // Once a "quiz" line has run, this stays true, and later dumps carry the quiz text and
    // promoted slot too.
    if (quizOpened) {
      for (const QByteArray& line : quizLines.lines) output.append(QStringLiteral("quizText ") + fromCp936(line));
      output.append(QStringLiteral("promotedSlot=%1").arg(quizState.promotedSlot));
    }
    for (const QString& file : sound.played) output.append(QStringLiteral("sound ") + file);
    output.append(QStringLiteral("pause %1").arg(pause.totalMilliseconds));
    // Only the recordings are emptied; the battle state and the quiz text stay for the next dump.
    log.events.clear();
    peer.sent.clear();
    sound.played.clear();
    pause.totalMilliseconds = 0;
  }

  void runLine(const QStringList& fields, QStringList& output) {
    const QString& directive = fields[0];
    // Cleared for each directive and set again by "print" alone, which tells run() whether a
    // closing dump is due.
    printedLast = false;
    if (directive == QLatin1String("mode")) {
      expectFields(fields, 2, "mode 0|1|2");
      setMode(number(fields[1], 0, 2, "the mode"));
    } else if (directive == QLatin1String("word")) {
      word(fields);
    } else if (directive == QLatin1String("site")) {
      site(fields);
    } else if (directive == QLatin1String("unit")) {
      unit(fields);
    } else if (directive == QLatin1String("click")) {
      click(fields);
    } else if (directive == QLatin1String("receive")) {
      receive(fields);
    } else if (directive == QLatin1String("quiz")) {
      answerQuiz(fields);
    } else if (directive == QLatin1String("pass")) {
      passTurn(context, links);
    } else if (directive == QLatin1String("handover")) {
      openPeerTurn(state);
    } else if (directive == QLatin1String("peer")) {
      expectFields(fields, 2, "peer on|off");
      // Anything but "on" disconnects the peer.
      peer.connected = fields[1] == QLatin1String("on");
    } else if (QStringList{"gold", "year", "passcount", "cursor", "nextword"}.contains(directive)) {
      counter(fields);
    } else if (directive == QLatin1String("print")) {
      print(output);
      printedLast = true;
    } else {
      throw ScenarioError{QStringLiteral("unknown directive \"%1\"").arg(directive)};
    }
  }
};

ScenarioRunner::ScenarioRunner() : battle_(std::make_unique<Battle>()) {}
// Defined here because unique_ptr can delete a Battle only where the type is complete.
ScenarioRunner::~ScenarioRunner() = default;

// Refers to the live battle, so it changes with later runs and must not outlive the runner.
const BattleState& ScenarioRunner::state() const { return battle_->state; }
const WordTable& ScenarioRunner::words() const { return battle_->words; }

ScenarioRunner::Result ScenarioRunner::run(const QString& text) {
  Result result;
  const QStringList lines = text.split(QLatin1Char('\n'));
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Everything from the first "#" on is a comment, so no word or meaning can contain one.
    // Trimming also takes off the carriage return of a Windows line end.
    const QString line = lines[i].section(QLatin1Char('#'), 0, 0).trimmed();
    if (line.isEmpty()) continue;
    try {
      // The line is trimmed and not empty, so there is at least one field and runLine() may read
      // fields[0].
      battle_->runLine(line.split(blanks), result.output);
    } catch (const ScenarioError& error) {
      // Lines are counted from 1, blank and comment lines included. The run stops here without a
      // closing dump, but keeps the output of earlier "print" lines and the changes already made
      // to the battle.
      result.error = QStringLiteral("line %1: %2").arg(i + 1).arg(error.message);
      return result;
    }
  }
  // A script that does not end in "print" gets a dump anyway, so a new runner given empty text
  // shows its starting state. Comments and blank lines after a "print" do not cause a second one.
  if (!battle_->printedLast) battle_->print(result.output);
  return result;
}

}  // namespace cizhen
