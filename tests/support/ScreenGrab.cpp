// cizhen-screengrab OUT.png [WINDOW-ID]
// Saves a screenshot of the X display (or of one window) and prints how many distinct colours
// it holds, so a script can tell a drawn window from a blank one.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <set>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::fputs("usage: cizhen-screengrab OUT.png [WINDOW-ID]\n", stderr);
    return 2;
  }
  const WId window = argc > 2 ? static_cast<WId>(QByteArray(argv[2]).toULongLong(nullptr, 0)) : 0;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  const QImage shot = screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) return 1;
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
  std::printf("%dx%d %zu\n", shot.width(), shot.height(), colours.size());
  return 0;
}
