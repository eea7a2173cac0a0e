#include "battle/Media.h"

#include <QFileInfo>

#include "battle/ImageCodes.h"
#include "platform/DataFiles.h"
#include "platform/PictureCache.h"

namespace cizhen {

namespace {

struct PictureFile {
  Picture picture;
  const char* name;
};

// In the order a new game loads them.
constexpr PictureFile kPictureFiles[] = {
    {Picture::Site1, "Bitmap1.bmp"},       {Picture::Site2, "Bitmap2.bmp"},   {Picture::Site3, "Bitmap3.bmp"},
    {Picture::Site4, "Bitmap4.bmp"},       {Picture::Site5, "Bitmap5.bmp"},   {Picture::Red0, "Bitmap610.bmp"},
    {Picture::Blue0, "Bitmap620.bmp"},     {Picture::Site7, "Bitmap7.bmp"},   {Picture::Site8, "Bitmap8.bmp"},
    {Picture::Red1, "Bitmap611.bmp"},      {Picture::Red2, "Bitmap612.bmp"},  {Picture::Red3, "Bitmap613.bmp"},
    {Picture::Blue1, "Bitmap621.bmp"},     {Picture::Blue2, "Bitmap622.bmp"}, {Picture::Blue3, "Bitmap623.bmp"},
    {Picture::Selection, "Bitmap624.bmp"},
};

}  // namespace

QStringList loadPictures(BoardPictures& pictures) {
  QStringList missing;
  for (const PictureFile& file : kPictureFiles) {
    const QString name = QString::fromLatin1(file.name);
    const QImage image = loadPicture(findDataFile(name));
    if (image.isNull()) missing.append(name);
    // One format for every picture, so the canvas can copy rows straight across.
    pictures.set(file.picture, image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32));
  }
  return missing;
}

QStringList missingSounds() {
  QStringList missing;
  for (const QString& name : {sounds::kNewGame, sounds::kMove, sounds::kDeath, sounds::kHit, sounds::kBlackWins, sounds::kWhiteWins})
    if (!QFileInfo(findDataFile(name)).isFile()) missing.append(name);
  return missing;
}

}  // namespace cizhen
