#pragma once
// What a click on a board cell does, judged before anything changes: the one place that says
// whether the moving side may select one of its units there, move the selected one there or
// let it attack there. The board controllers carry the judgement out, for the player's own
// clicks and for the other machine's replayed ones alike; a replayed click judged to do
// nothing is refused, since the other machine records only clicks that did something.

#include <QPoint>
#include <QString>

#include "battle/BattleState.h"

namespace cizhen {

enum class ClickEffect { None, Attack, Select, Deselect, Move };

struct ClickJudgement {
  ClickEffect effect = ClickEffect::None;
  QString refusal;  // why the click does nothing; empty when it does something
};

// `target` must be on the board. A selection that has just attacked counts as none: the click
// after an attack starts afresh.
ClickJudgement judgeClick(const BattleState& s, Side mover, QPoint target);

}  // namespace cizhen
