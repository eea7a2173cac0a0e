#pragma once
// The line a fight leaves in the battle window's text box: both words and the lengths the fight
// counted, the health each unit lost and who fell, so that a player can see why a fight went as
// it did. It is taken from the fight's result and the state before the fight is carried out (a
// fallen unit's slot is empty afterwards), for the local player's fights, the opponent's
// replayed ones and the computer's alike.

#include <QByteArray>
#include <QString>

#include "battle/Side.h"

namespace cizhen {

struct BattleState;
struct FightResult;
struct WordTable;

// One unit of a fight as its line tells it.
struct FighterReport {
  Side side = Side::Blue;
  QByteArray word;        // CP936, as the word table holds it
  int wordLength = 0;     // of the unit's own word
  int countedLength = 0;  // the length the fight counted
  float healthBefore = 0.0f;
  float healthAfter = 0.0f;
  bool fell = false;
};

struct FightReport {
  FighterReport attacker;
  FighterReport target;
};

// What the fight in `result` comes to, read from the state before it is carried out.
FightReport reportFight(const BattleState& before, const WordTable& words, const FightResult& result);

// The line, e.g. "蓝 flower(6) 攻 红 across(6)：−20 / −35，across 倒下": the attacker first, its
// loss first, the losses rounded to whole points of health.
QString describeFight(const FightReport& report);

}  // namespace cizhen
