// cizhen-icon FOLDER: writes the program's picture as the desktop icon, in the sizes of the
// icon theme's folders (FOLDER/64x64/apps/cizhen.png and so on).

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "platform/Fonts.h"
#include "shell/ProgramPicture.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: cizhen-icon FOLDER\n", stderr);
    return 2;
  }
  cizhen::installFontSubstitutions();
  for (int size : {48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (!QDir().mkpath(folder) || !cizhen::programPicture({size, size}).save(folder + QStringLiteral("/cizhen.png"))) return 1;
  }
  return 0;
}
