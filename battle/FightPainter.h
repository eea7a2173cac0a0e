#pragma once
// Showing a fight that has been carried out: the health bars after every exchange, the strike
// flying between the units with its pauses and sound, the cells of the fallen, and the
// survivors with green lettering.

#include "battle/BoardPainter.h"
#include "battle/Fight.h"

namespace cizhen {

class Pause;
class SoundPlayer;

// `view` shows the state after the fight; the exchanges come from `result`.
void paintFight(const BoardView& view, SoundPlayer& sound, Pause& pause, const FightResult& result);

}  // namespace cizhen
