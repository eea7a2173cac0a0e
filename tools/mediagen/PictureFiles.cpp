#include "tools/mediagen/PictureFiles.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

#include "tools/mediagen/CellPainting.h"
#include "tools/mediagen/SitePictures.h"
#include "tools/mediagen/UnitPictures.h"

namespace cizhen::mediagen {

namespace {

struct Picture {
  QString name;
  std::function<void(QPainter&)> paint;
};

std::vector<Picture> boardPictures() {
  std::vector<Picture> pictures = {
      {QStringLiteral("Bitmap1.bmp"), [](QPainter& p) { paintHeadquarters(p, kRed); }},
      {QStringLiteral("Bitmap2.bmp"), [](QPainter& p) { paintTown(p, kRed); }},
      {QStringLiteral("Bitmap3.bmp"), [](QPainter& p) { paintHeadquarters(p, kBlue); }},
      {QStringLiteral("Bitmap4.bmp"), [](QPainter& p) { paintTown(p, kBlue); }},
      {QStringLiteral("Bitmap5.bmp"), paintNeutralTown},
      {QStringLiteral("Bitmap7.bmp"), paintForest},
      {QStringLiteral("Bitmap8.bmp"), paintMountain},
      {QStringLiteral("Bitmap624.bmp"), paintSelection},
  };
  // Soldiers: 61g for red, 62g for blue, g being the grade 0 to 3.
  for (int grade = 0; grade < 4; ++grade) {
    // The grade is captured by value because the function runs long after this loop variable is
    // gone. Grade 2, for instance, yields Bitmap612.bmp here and Bitmap622.bmp below.
    pictures.push_back({QStringLiteral("Bitmap%1.bmp").arg(610 + grade), [grade](QPainter& p) { paintSoldier(p, kRed, grade); }});
    pictures.push_back({QStringLiteral("Bitmap%1.bmp").arg(620 + grade), [grade](QPainter& p) { paintSoldier(p, kBlue, grade); }});
  }
  return pictures;
}

// "Bitmap1.bmp" at scale 1, "Bitmap1@2x.bmp" at scale 2.
QString fileNameAt(const QString& name, int scale) {
  if (scale == 1) return name;
  const qsizetype dot = name.lastIndexOf(u'.');
  return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

// One cell, antialiased: the figures are a few pixels wide, where jagged edges would show. At
// scale 2 the same drawing is made on a picture of twice the pixels each way, for screens of
// twice the density: the painter's coordinates stay the cell's, so every shape lands where it
// does at scale 1, only finer.
bool savePicture(const QDir& folder, const Picture& picture, int scale) {
  QImage image(kCellWidth * scale, kCellHeight * scale, QImage::Format_RGB888);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    picture.paint(p);
  }
  const QString path = folder.filePath(fileNameAt(picture.name, scale));
  if (!image.save(path, "BMP")) {
    std::fprintf(stderr, "cizhen-mediagen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

bool writePictures(const QDir& folder) {
  bool ok = true;
  for (const Picture& picture : boardPictures())
    for (int scale : {1, 2}) ok = savePicture(folder, picture, scale) && ok;
  return ok;
}

}  // namespace cizhen::mediagen
