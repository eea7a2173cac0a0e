#include "battle/BoardControllers.h"

namespace cizhen {

// Selection, moves and fights come with the move and combat rules; until then a click on the
// board only shows the unit's info line (drawn by the pointer input).
int BlueBoardClick(BattleContext&, int, int, int) { return 1; }
int RedBoardClick(BattleContext&, int, int, int) { return 1; }

}  // namespace cizhen
