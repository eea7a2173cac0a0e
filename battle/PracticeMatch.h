#pragma once
// How a practice match is decided (see Practice.h): blue wins as soon as it holds red's
// headquarters, and at the end of the last pass the side with more sites wins, red on a tie.
// The normal end, a side with nothing left, still holds. What the status strip shows of it
// comes from here too.

#include <QByteArray>

namespace cizhen {

struct BattleState;

// Sites a side holds: its headquarters and towns, taken ones included.
struct SiteCount {
  int red = 0;
  int blue = 0;
};

SiteCount countSites(const BattleState& state);

// Passes still to play before the match is decided; 0 once the last one has been played.
int practicePassesLeft(const BattleState& state);

// After blue's moves, before the computer plays: red's headquarters in blue's hands ends the
// match. True when it did.
bool judgeHeadquartersTaken(BattleState& state);

// At the end of a pass: after the last pass the side with more sites wins. True when it ended
// the match here.
bool judgeLastPass(BattleState& state);

// Why a practice match ended, in cp936, for the box that tells the result: red's headquarters
// taken, or the sites counted after the last pass. Empty for a game that ended otherwise, or is
// no practice match.
QByteArray practiceEndReason(const BattleState& state);

}  // namespace cizhen
