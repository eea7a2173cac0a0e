/*
 * Maps the site and unit codes of the grids to loaded pictures, with null meaning there is nothing
 * to draw.
 */
#include "battle/BoardPictures.h"

#include "battle/ImageCodes.h"

namespace cizhen {

// Only the last digit counts: site 34 shows Site4, and so does any other identity ending in 4.
// Digits 0, 6 and 9 have no picture, marked by Picture::Count.
const QImage* sitePicture(const BoardPictures& pictures, int siteCode) {
  static constexpr Picture kByDigit[] = {Picture::Count, Picture::Site1, Picture::Site2, Picture::Site3, Picture::Site4,
                                         Picture::Site5, Picture::Count, Picture::Site7, Picture::Site8, Picture::Count};
  // Also keeps a negative code from giving a negative index.
  if (siteCode <= 0) return nullptr;
  const Picture picture = kByDigit[siteCode % 10];
  return picture == Picture::Count ? nullptr : &pictures.picture(picture);
}

// Takes an image code, not a unit code: unit 62105 must come in as 621, which gives Blue1.
const QImage* unitPicture(const BoardPictures& pictures, int imageCode) {
  switch (imageCode) {
    case kRedImageBase: return &pictures.picture(Picture::Red0);
    case kRedImageBase + 1: return &pictures.picture(Picture::Red1);
    case kRedImageBase + 2: return &pictures.picture(Picture::Red2);
    case kRedGrade3Image: return &pictures.picture(Picture::Red3);
    case kBlueImageBase: return &pictures.picture(Picture::Blue0);
    case kBlueImageBase + 1: return &pictures.picture(Picture::Blue1);
    case kBlueImageBase + 2: return &pictures.picture(Picture::Blue2);
    case kBlueGrade3Image: return &pictures.picture(Picture::Blue3);
    default: return nullptr;
  }
}

}  // namespace cizhen
