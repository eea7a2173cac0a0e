#include "tools/scenario/SelfPlay.h"

#include <QDir>
#include <functional>
#include <memory>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPictures.h"
#include "battle/MapLayout.h"
#include "battle/NewGame.h"
#include "battle/TurnEnd.h"
#include "battle/WordTable.h"
#include "platform/Canvas.h"
#include "platform/DataFiles.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "tools/doubles/Doubles.h"
#include "tools/scenario/DefensivePlayer.h"
#include "tools/scenario/ForwardPlayer.h"
#include "tools/scenario/GreedyPlayer.h"
#include "tools/scenario/QuizAnswerer.h"
#include "tools/scenario/ScriptedPlayer.h"
#include "tools/scenario/TacticalPlayer.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen {

namespace {

struct LoadedWords {
  WordTable table;
  bool found = false;  // the file could be read and gave at least one word
};

// The last list imported, kept for the next game: games are played by the thousand.
const LoadedWords& sampleWords(const QString& file) {
  // Both statics outlive the call, so the returned reference stays valid, but asking for another
  // file replaces the contents behind it.
  static LoadedWords words;
  static QString loaded;
  if (loaded != file) {
    // Emptied first, so that no entry of the previous list survives into the new one.
    words = LoadedWords();
    const auto imported = importWordFile(file, ImportOptions{}, words.table, QDir::temp());
    words.found = imported && imported->slotsWritten > 0;
    // Remembered even when the import failed, so an unreadable file is not tried again until
    // another name has been asked for.
    loaded = file;
  }
  return words;
}

QString describe(const char* what, Side side, int slot) {
  return QStringLiteral("%1 (%2 slot %3)")
      .arg(QLatin1String(what), side == Side::Red ? QStringLiteral("red") : QStringLiteral("blue"))
      .arg(slot);
}

// A blue player as self-play drives it: its turn, and its own draws for the quiz's answers.
// Both keep the player alive.
struct BlueScript {
  std::function<void()> playTurn;
  std::function<std::uint32_t()> draw;
};

// The player is shared by both callbacks, so turns and quiz answers advance the same generator.
// The battle is captured by reference and must outlive the script.
template <class Player, class... Arguments>
BlueScript scriptOf(BattleContext& battle, Arguments... arguments) {
  auto player = std::make_shared<Player>(arguments...);
  return {[player, &battle] { player->playTurn(battle); }, [player] { return player->draw(); }};
}

BlueScript makeBlueScript(BluePlayer which, std::uint32_t seed, BattleContext& battle) {
  switch (which) {
    case BluePlayer::Tactical: return scriptOf<TacticalPlayer>(battle, seed);
    case BluePlayer::Greedy: return scriptOf<GreedyPlayer>(battle, seed);
    case BluePlayer::Forward: return scriptOf<ForwardPlayer>(battle, seed);
    case BluePlayer::Defensive: return scriptOf<DefensivePlayer>(battle, seed);
    case BluePlayer::Random: break;
  }
  return scriptOf<ScriptedPlayer>(battle, Side::Blue, seed);
}

}  // namespace

// Checks both directions, from roster to grid and from grid to roster. The first pass alone would
// miss a stale code left on a cell after its unit moved or fell; the second alone would miss a
// living slot whose cell is empty. Returns at the first problem found.
QString checkBattleConsistency(const BattleState& s) {
  for (Side side : {Side::Red, Side::Blue}) {
    const UnitRoster& roster = s.roster(side);
    for (int slot = 0; slot < roster.capacity; ++slot) {
      if (roster.wordIndex[slot] < 0) continue;
      if (!isOnBoard(roster.column[slot], roster.row[slot])) return describe("a living slot stands off the board", side, slot);
      const int code = s.unitGrid[roster.row[slot]][roster.column[slot]];
      if (!isUnitOf(side, code) || slotOf(code) != slot) return describe("a living slot's cell does not name it", side, slot);
      // Written as a negated range so that a NaN health fails too; exactly 0 and 100 pass.
      if (!(roster.health[slot] >= 0.0f && roster.health[slot] <= 100.0f)) return describe("health out of range", side, slot);
    }
  }
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int code = s.unitGrid[row][column];
      if (code == 0) continue;
      // Provisional: a code that is not red counts as blue here, until the test below rejects one
      // that is neither.
      const Side side = isRedUnit(code) ? Side::Red : Side::Blue;
      const UnitRoster& roster = s.roster(side);
      const int slot = slotOf(code);
      if (!isRedUnit(code) && !isBlueUnit(code)) return QStringLiteral("cell %1,%2 holds no unit code: %3").arg(column).arg(row).arg(code);
      // isSlot comes first because it guards the array reads after it.
      if (!roster.isSlot(slot) || roster.wordIndex[slot] < 0 || roster.column[slot] != column || roster.row[slot] != row)
        return QStringLiteral("cell %1,%2 names a slot that is not there: %3").arg(column).arg(row).arg(code);
      // The last digit of the image code has to repeat the grade held in the rank: an image code
      // ending in 2 needs grade 2.
      if (gradeOf(roster.rank[slot]) != imageCode(code) % 10)
        return QStringLiteral("cell %1,%2: the code's grade is not the rank's: %3, rank %4")
            .arg(column)
            .arg(row)
            .arg(code)
            .arg(roster.rank[slot]);
    }
  if (s.redGold < 0 || s.redGold > 150 || s.blueGold < 0 || s.blueGold > 150)
    return QStringLiteral("gold out of range: red %1, blue %2").arg(s.redGold).arg(s.blueGold);
  return {};
}

QString selfPlayWordFile(const SelfPlayOptions& options) {
  return options.wordFile.isEmpty() ? QDir(dataDirectory()).filePath(QStringLiteral("words/common-a.txt")) : options.wordFile;
}

bool selfPlayWordsAvailable(const SelfPlayOptions& options) { return sampleWords(selfPlayWordFile(options)).found; }

// The same seed, options and word list repeat the same game, since the game and blue both draw
// from generators seeded here. The locals are declared before the battle that uses them and so
// outlive it.
SelfPlayResult playSelfGame(std::uint32_t seed, const SelfPlayOptions& options) {
  BattleState state;
  state.difficulty = options.difficulty;
  Canvas canvas = Canvas::blind();
  testing::SilentSound sound;
  testing::NoWait pause;
  SeededRandom random(seed);
  testing::SilentHooks window;
  BoardPictures pictures;
  BattleContext battle{state, canvas, pictures, sound, pause, random, sampleWords(selfPlayWordFile(options)).table, window};
  NoSender peer;

  // Blue's player, and the quiz it answers with the player's own draws.
  const BlueScript blue = makeBlueScript(options.player, seed ^ 0x9e3779b9u, battle);
  // For the random player either quiz option is enough: with moreQuestions at 2 and no percentage
  // set, it meets the quiz and answers with a chance of 100.
  const bool answersQuiz = options.player != BluePlayer::Random || options.quizRightPercent.has_value() || options.moreQuestions > 0;
  NoQuiz noQuiz;
  QuizAnswerer answerer(battle, blue.draw, options.quizRightPercent.value_or(100), options.moreQuestions);
  // The cast gives both branches a common type, so the reference binds to the chosen object
  // itself.
  QuizLink& quiz = answersQuiz ? static_cast<QuizLink&>(answerer) : noQuiz;
  TurnEndLinks links{peer, quiz};

  SelfPlayResult result;
  startNewGame(battle, Opponent::Computer);
  layMap(state, random);  // where the window's first paint would lay it
  // The end is tested only here, so passTurn still runs when blue's own turn has decided the game.
  while (result.passes < options.passLimit && !state.result.over()) {
    blue.playTurn();
    passTurn(battle, links);
    ++result.passes;
    // The pass is already counted, so on a broken state passes includes the one after which the
    // problem showed.
    result.brokenCheck = checkBattleConsistency(state);
    if (!result.brokenCheck.isEmpty()) break;
  }
  // Blue is the player's side against the computer: red gone means the player won.
  const GameResult& end = state.result;
  // Both gone is tested first, as it would otherwise read as a win for blue. None remains when the
  // loop stopped with both sides still standing.
  result.winner = end.redGone && end.blueGone ? SelfPlayResult::Winner::Both
                  : end.redGone               ? SelfPlayResult::Winner::Blue
                  : end.blueGone              ? SelfPlayResult::Winner::Red
                                              : SelfPlayResult::Winner::None;
  result.quizAnswers = answerer.answers();
  result.rightQuizAnswers = answerer.rightAnswers();
  return result;
}

}  // namespace cizhen
