#pragma once
// A battle without a window: the real state, canvas and rules, with test doubles for sound,
// pauses and the window's caption and notices.

#include <QStringList>
#include <memory>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPainter.h"
#include "battle/MapLayout.h"
#include "battle/Media.h"
#include "battle/WordTable.h"
#include "platform/Canvas.h"
#include "platform/Cp936.h"
#include "support/TestDoubles.h"
#include "vocabulary/WordImport.h"

namespace cizhen::testing {

inline const QColor kBackground{239, 239, 239};

struct BattleHarness {
  // `devicePixelRatio` as the battle window's screen gives it: the canvas is kept at that
  // screen's pixels and the pictures made for it are loaded.
  explicit BattleHarness(std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(1), double devicePixelRatio = 1.0)
      : random(std::move(source)), canvas(800, 553, kBackground, devicePixelRatio), battle{state, canvas,  pictures, sound,
                                                                                           pause, *random, words,    hooks} {
    loadPictures(pictures, devicePixelRatio);
  }
  explicit BattleHarness(double devicePixelRatio) : BattleHarness(std::make_unique<SeededRandom>(1), devicePixelRatio) {}

  // Gives word slot `slot` the word, split as the import splits it with font parity 1.
  void setWord(int slot, const QByteArray& word, const char* meaningUtf8 = "n. x") {
    const DisplayLines lines = splitWord(word, 1);
    words.word[slot] = word;
    words.wordLength[slot] = static_cast<int>(word.size());
    words.wordLine1[slot] = lines.line1;
    words.wordLine2[slot] = lines.line2;
    words.meaning[slot] = cp936(meaningUtf8);
  }

  // Puts a unit of `side` in `slot` on the cell, with word slot `word`.
  void placeUnit(Side side, int slot, int column, int row, int grade = 0, int word = 0, float health = 100.0f, int level = 0) {
    UnitRoster& roster = state.roster(side);
    roster.wordIndex[slot] = word;
    roster.column[slot] = column;
    roster.row[slot] = row;
    roster.rank[slot] = grade + 10 * level;
    roster.health[slot] = health;
    state.unitGrid[row][column] = unitCode(side, grade, slot);
  }

  QRgb pixel(int x, int y) const { return canvas.pixel(x, y); }

  // Paints as the battle window does: a game's map is laid just before its first paint.
  void paint(int fontChoice = 1) {
    const bool first = layMapOnce(state, *random);
    paintBoard(battle, fontChoice, first ? PaintKind::FirstOfGame : PaintKind::Later);
  }

  std::unique_ptr<RandomSource> random;
  BattleState state;
  Canvas canvas;
  BoardPictures pictures;
  RecordingSoundPlayer sound;
  RecordingPause pause;
  WordTable words;
  RecordingHooks hooks;
  BattleContext battle;
};

}  // namespace cizhen::testing
