#pragma once
// What the turn end shows besides the status strip: the box that ends a game, and a unit
// just raised at its side's arsenal.

#include <functional>

#include "battle/BoardPainter.h"

namespace cizhen {

class Pause;
class SoundPlayer;

// A box for each side the pass found gone, red's first, each with its fanfare and a long
// pause; `afterEachBox` runs after each. Every pass comes here, a box or not, and leaves the
// font red at size 11: a unit raised next has its info line drawn in it unless the computer's
// turn drew a label in between. A `reason` (the practice level's, in cp936) is written in each
// box under the result.
void showEndOfGame(const BoardView& view, SoundPlayer& sound, Pause& pause, const GameResult& result, bool localIsRed,
                   const QByteArray& reason, const std::function<void()>& afterEachBox);

// The new unit in `slot` of `side` at the arsenal, with the info line of its word.
void drawRaisedUnit(const BoardView& view, Side side, int slot, int wordIndex);

}  // namespace cizhen
