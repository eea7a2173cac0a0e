/*
 * Turns a fight's result into one line of text. reportFight takes both fighters' words and
 * starting health from the state before the fight, and their final health from the last exchange;
 * describeFight then formats that report without reading the battle state again. A fighter whose
 * roster entry is no valid word slot still gets a report, with an empty word that prints as "?".
 */
#include "battle/FightReport.h"

#include <cmath>

#include "battle/BattleState.h"
#include "battle/Fight.h"
#include "battle/WordTable.h"
#include "platform/Cp936.h"

namespace cizhen {

namespace {

FighterReport reportFighter(const BattleState& before, const WordTable& words, const Fighter& fighter, float healthAfter, bool fell) {
  const UnitRoster& roster = before.roster(fighter.side);
  const int word = roster.wordIndex[fighter.slot];
  FighterReport report;
  report.side = fighter.side;
  if (WordTable::isSlot(word)) {
    report.word = words.word[word];
    report.wordLength = words.wordLength[word];
  }
  // The fight reads the word table at the unit's slot number, not at its word.
  report.countedLength = words.wordLength[fighter.slot];
  report.healthBefore = roster.health[fighter.slot];
  report.healthAfter = healthAfter;
  report.fell = fell;
  return report;
}

QString sideMark(Side side) { return side == Side::Red ? QStringLiteral("红") : QStringLiteral("蓝"); }

QString wordOf(const FighterReport& fighter) { return fighter.word.isEmpty() ? QStringLiteral("?") : fromCp936(fighter.word); }

// "蓝 flower(6)"; where the fight counted another length than the word's own, that one too.
QString named(const FighterReport& fighter) {
  // With a word length of 6 and a counted length of 4 this yields "6，按4算"; equal lengths give just
  // "6".
  const QString length = fighter.countedLength == fighter.wordLength
                             ? QString::number(fighter.wordLength)
                             : QStringLiteral("%1，按%2算").arg(fighter.wordLength).arg(fighter.countedLength);
  return QStringLiteral("%1 %2(%3)").arg(sideMark(fighter.side), wordOf(fighter), length);
}

// The health lost, in whole points: "−20".
QString loss(const FighterReport& fighter) {
  const long points = std::lround(static_cast<double>(fighter.healthBefore) - static_cast<double>(fighter.healthAfter));
  return QStringLiteral("−%1").arg(points);
}

// Rounded apart from the loss, so the two need not add up: a unit going from 100 to 66.5 shows a
// loss of 34 and 67 left.
long wholeHealth(float health) { return std::lround(static_cast<double>(health)); }

// The double fall is tested first, since either single test would otherwise name one unit and hide
// the other's fall.
QString outcome(const FightReport& report) {
  const FighterReport &attacker = report.attacker, &target = report.target;
  if (attacker.fell && target.fell) return QStringLiteral("两个都倒下");
  if (target.fell) return QStringLiteral("%1 倒下").arg(wordOf(target));
  if (attacker.fell) return QStringLiteral("%1 倒下").arg(wordOf(attacker));
  return QStringLiteral("剩 %1 / %2").arg(wholeHealth(attacker.healthAfter)).arg(wholeHealth(target.healthAfter));
}

}  // namespace

FightReport reportFight(const BattleState& before, const WordTable& words, const FightResult& result) {
  return {reportFighter(before, words, result.attacker, result.last().attackerHealth, result.attackerFell),
          reportFighter(before, words, result.target, result.last().targetHealth, result.targetFell)};
}

QString describeFight(const FightReport& report) {
  // All five parts go into one arg() call, which substitutes in a single pass; chained calls would
  // take a "%1" inside a word for a placeholder.
  return QStringLiteral("%1 攻 %2：%3 / %4，%5")
      .arg(named(report.attacker), named(report.target), loss(report.attacker), loss(report.target), outcome(report));
}

}  // namespace cizhen
