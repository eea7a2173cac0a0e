#pragma once
// The sixteen board pictures under the file names the game loads them by.

#include <QDir>

namespace cizhen::mediagen {

// Writes every picture into `folder` as a 24-bit BMP of one cell, and again at twice the size
// each way under the same name with "@2x" (Bitmap1@2x.bmp); false if any could not be written
// (the others are written all the same).
bool writePictures(const QDir& folder);

}  // namespace cizhen::mediagen
