#pragma once
// How a practice match is decided (see Practice.h): blue wins as soon as it holds red's
// headquarters, and at the end of the last pass the side with more points wins, red on a tie.
// Points count the sites a side holds and what its units have become: a site is worth
// kPointsPerSite, a unit on the board its grade times its health, a tenth of it. So a side
// that holds its own half with promoted, healthy units, which right answers buy, can win
// without taking the other half. The normal end, a side with nothing left, still holds.
// What the status strip shows of it comes from here too.

#include <QByteArray>

namespace cizhen {

struct BattleState;

// Sites a side holds: its headquarters and towns, taken ones included.
struct SiteCount {
  int red = 0;
  int blue = 0;
};

SiteCount countSites(const BattleState& state);

inline constexpr int kPointsPerSite = 10;

// The points the last pass is decided on, for each side: kPointsPerSite a site, and for each
// unit on the board its grade times its health divided by 10, rounded down: a grade-3 unit at
// full health counts as much as three sites, a unit never promoted nothing.
struct MatchPoints {
  int red = 0;
  int blue = 0;
};

MatchPoints countPoints(const BattleState& state);

// Passes still to play before the match is decided; 0 once the last one has been played.
int practicePassesLeft(const BattleState& state);

// After blue's moves, before the computer plays: red's headquarters in blue's hands ends the
// match. True when it did.
bool judgeHeadquartersTaken(BattleState& state);

// At the end of a pass: after the last pass the side with more points wins, red on a tie. True
// when it ended the match here.
bool judgeLastPass(BattleState& state);

// Why a practice match ended, in cp936, for the box that tells the result: red's headquarters
// taken, or the points counted after the last pass. Empty for a game that ended otherwise, or is
// no practice match.
QByteArray practiceEndReason(const BattleState& state);

}  // namespace cizhen
