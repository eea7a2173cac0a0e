/*
 * Plays a move's clicks on a copy of the battle state through the sender's board controller,
 * judging each click just before carrying it out, and returns at the first one that would do
 * nothing.
 */
#include "battle/MoveRehearsal.h"

#include "battle/BattleState.h"
#include "battle/BoardControllers.h"
#include "battle/BoardPictures.h"
#include "battle/ClickRules.h"
#include "platform/Canvas.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"

namespace cizhen {

namespace {

// Everything outside the battle, doing nothing.
class Silence final : public SoundPlayer, public Pause, public BattleWindowHooks {
 public:
  void play(const QString&) override {}
  void wait(int) override {}
  void setCaption(const QString&) override {}
  void appendNotice(const QString&) override {}
  void reportFight(const FightReport&) override {}
  void requestClose() override {}
};

}  // namespace

QString refusalOfClicks(const BattleContext& battle, Side sender, const MoveRecord& move) {
  BattleState rehearsed = battle.state;
  Canvas canvas = Canvas::blind();
  BoardPictures pictures;
  Silence silence;
  // A source of its own, so that the rehearsal takes no draw from the battle's random source.
  SeededRandom random(0);
  BattleContext copy{rehearsed, canvas, pictures, silence, silence, random, battle.words, silence};
  auto controller = sender == Side::Blue ? clickBoardAsBlue : clickBoardAsRed;
  for (QPoint click : move.clicks) {
    // Judged against the rehearsed state, so an attack sees the selection and the move made by the
    // clicks before it.
    const ClickJudgement judged = judgeClick(rehearsed, sender, click);
    if (judged.effect == ClickEffect::None) return QStringLiteral("(%1,%2) %3").arg(click.x()).arg(click.y()).arg(judged.refusal);
    controller(copy, click.x(), click.y(), true);
  }
  return {};
}

}  // namespace cizhen
