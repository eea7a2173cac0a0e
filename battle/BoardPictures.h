#pragma once
// The sixteen pictures the board is drawn with: the sites, the soldiers of both sides by grade
// and the selection marker. They belong to the drawing side: the battle window holds them, a
// new game loads them, and the painter reads them through the board view.

#include <QImage>
#include <array>
#include <utility>

namespace cizhen {

// The pictures, in the order the game declares them.
enum class Picture {
  Site1,
  Site2,
  Site3,
  Site4,
  Site5,
  Site7,
  Site8,
  Selection,
  Red0,
  Red3,
  Red1,
  Red2,
  Blue0,
  Blue3,
  Blue1,
  Blue2,
  Count
};

class BoardPictures {
 public:
  // An empty picture (one that could not be loaded) draws nothing.
  const QImage& picture(Picture which) const { return images_[static_cast<int>(which)]; }
  void set(Picture which, QImage image) { images_[static_cast<int>(which)] = std::move(image); }

 private:
  std::array<QImage, static_cast<int>(Picture::Count)> images_;
};

// The picture of a site code's kind digit, or nullptr for plain ground and unknown digits.
const QImage* sitePicture(const BoardPictures& pictures, int siteCode);
// The picture of a unit image code (a red or blue grade, see ImageCodes.h), or nullptr.
const QImage* unitPicture(const BoardPictures& pictures, int imageCode);

}  // namespace cizhen
