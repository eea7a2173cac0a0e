#pragma once
// Showing a move step: the cell left gets its empty look and the site the mover leaves there,
// the unit appears on its new cell with its label, with the move's sound.

#include "battle/BoardPainter.h"
#include "battle/MoveStep.h"

namespace cizhen {

class SoundPlayer;

// What tells the player's moves and the computer's apart on the board.
struct MoveLook {
  bool concealed;        // the moved unit is hidden when the other machine's player may not see it
  LabelStyle style;      // of the moved unit's label
  bool soundsQuietMove;  // a move that takes nothing plays the move sound too
};

// A move the player makes on the board, or replayed from the other machine.
inline constexpr MoveLook kPlayerMoveLook{true, LabelStyle::Selected, true};
// The computer's: drawn as it is, in the normal style, heard only when it takes a site.
inline constexpr MoveLook kComputerMoveLook{false, LabelStyle::Normal, false};

// `view` shows the state after the step.
void paintMoveStep(const BoardView& view, SoundPlayer& sound, const MoveStep& step, const MoveLook& look);

}  // namespace cizhen
