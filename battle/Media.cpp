#include "battle/Media.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "battle/ImageCodes.h"
#include "platform/DataFiles.h"
#include "platform/PictureCache.h"

namespace cizhen {

namespace {

// An entry carries its own index into the state's pictures, so the table need not follow the
// enum's order.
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

// The double-size pictures suit a screen of 2, 4, ... device pixels to a logical one, where
// each of their pixels covers whole device pixels; on any other screen the plain ones are
// enlarged instead.
bool wantsDoubleSize(double devicePixelRatio) {
  const double whole = std::round(devicePixelRatio);
  return std::abs(devicePixelRatio - whole) < 1e-6 && whole >= 2 && static_cast<int>(whole) % 2 == 0;
}

// "Bitmap1@2x.bmp" next to "…/Bitmap1.bmp": the double-size picture of the same folder, so a
// player's own plain picture in the current folder is not hidden by the shipped double one.
QString doubleSizePath(const QString& plainPath) {
  const QFileInfo plain(plainPath);
  return plain.dir().filePath(plain.completeBaseName() + QStringLiteral("@2x.") + plain.suffix());
}

// The double-size picture if there is one, with its device pixel ratio of 2, else nothing.
QImage loadDoubleSize(const QString& plainPath) {
  QImage image = loadPicture(doubleSizePath(plainPath));
  if (image.isNull()) return {};
  image.setDevicePixelRatio(2.0);  // Qt reads it from the "@2x" already; said again, to be sure
  return image;
}

}  // namespace

QStringList loadPictures(BoardPictures& pictures, double devicePixelRatio) {
  QStringList missing;
  for (const PictureFile& file : kPictureFiles) {
    const QString name = QString::fromLatin1(file.name);
    const QString path = findDataFile(name);
    QImage image = wantsDoubleSize(devicePixelRatio) ? loadDoubleSize(path) : QImage();
    if (image.isNull()) image = loadPicture(path);
    if (image.isNull()) missing.append(name);
    // One format for every picture, so the canvas can copy rows straight across.
    pictures.set(file.picture, image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32));
  }
  return missing;
}

QStringList missingSounds() {
  QStringList missing;
  // Tests only that the file exists, not that it can be played.
  for (const QString& name : {sounds::kNewGame, sounds::kMove, sounds::kDeath, sounds::kHit, sounds::kBlackWins, sounds::kWhiteWins})
    if (!QFileInfo(findDataFile(name)).isFile()) missing.append(name);
  return missing;
}

}  // namespace cizhen
