#include "battle/MovePainter.h"

#include <array>

#include "battle/BoardGeometry.h"
#include "battle/Media.h"
#include "platform/Canvas.h"
#include "platform/SoundPlayer.h"

namespace cizhen {

namespace {

constexpr Picture kNone = Picture::Count;

// The picture left on a cell by its site kind, as the mover's side sees it (Count: nothing).
// A town a unit stood on is its side's, whatever it was before the unit came.
constexpr std::array<Picture, 10> kLeftByBlue{kNone,          Picture::Site4, Picture::Site4, Picture::Site3, Picture::Site4,
                                              Picture::Site4, kNone,          Picture::Site7, Picture::Site8, kNone};
constexpr std::array<Picture, 10> kLeftByRed{kNone,          Picture::Site1, Picture::Site2, Picture::Site2, Picture::Site2,
                                             Picture::Site2, kNone,          Picture::Site7, Picture::Site8, kNone};

}  // namespace

void paintMoveStep(const BoardView& view, SoundPlayer& sound, const MoveStep& step, const MoveLook& look) {
  const BattleState& s = view.state;
  const int leftX = step.leftAt.x(), leftY = step.leftAt.y();
  eraseLeftCell(view, leftX, leftY, step.to, step.arrivalBefore);
  const auto& leftPictures = step.side == Side::Blue ? kLeftByBlue : kLeftByRed;
  const Picture left = leftPictures[kindDigit(s.siteAt(step.from))];
  if (left != kNone) view.canvas.draw(leftX, leftY, view.pictures.picture(left));

  if (step.captured)
    sound.play(sounds::kDeath);
  else if (look.soundsQuietMove)
    sound.play(sounds::kMove);

  const int x = cellX(step.to.x()), y = cellY(step.to.y());
  const bool hidden = look.concealed && isConcealed(s, step.to.x(), step.to.y(), step.unit);
  const int picture = hidden ? 0 : imageCode(step.unit);
  if (const QImage* image = unitPicture(view.pictures, picture)) view.canvas.draw(x, y, *image);
  // The computer's board hides nothing: its label is drawn whatever its grid holds.
  if (picture > 0 || !look.concealed) drawUnitLabel(view, step.side, x, y, step.slot, look.style);
}

}  // namespace cizhen
