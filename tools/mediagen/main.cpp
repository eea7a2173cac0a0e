// cizhen-mediagen FOLDER: paints the board pictures and synthesizes the sound effects that the
// game loads at run time, into FOLDER.
//
// Everything is drawn and synthesized here from scratch, with no fonts, no random seeds and
// no clocks involved, so every run writes the same bytes and the build stays reproducible.

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "tools/mediagen/PictureFiles.h"
#include "tools/mediagen/SoundEffects.h"

int main(int argc, char** argv) {
  // Qt paints only inside a QGuiApplication; the build runs this on the offscreen platform.
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: cizhen-mediagen <output-directory>\n");
    return 2;
  }
  const QDir folder(arguments.at(1));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cizhen-mediagen: cannot create %s\n", qPrintable(arguments.at(1)));
    return 1;
  }
  const bool pictures = cizhen::mediagen::writePictures(folder);
  const bool sounds = cizhen::mediagen::writeSounds(folder);
  return pictures && sounds ? 0 : 1;
}
