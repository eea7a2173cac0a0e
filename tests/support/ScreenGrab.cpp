// cizhen-screengrab --compare A.png B.png X Y W H
// Prints how many pixels of the rectangle differ between two screenshots.
//
// cizhen-screengrab OUT.png [WINDOW-ID [RRGGBB X Y W H]...]
// Saves a screenshot of the X display (or of one window) and prints its size and how many
// distinct colours it holds, so a script can tell a drawn window from a blank one; then, for
// every colour and rectangle given, how many pixels of the rectangle have nearly that colour
// (each channel sums to within 96 of it, as smoothed text is).

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::fputs("usage: cizhen-screengrab OUT.png [WINDOW-ID]\n", stderr);
    return 2;
  }
  if (QByteArray(argv[1]) == "--compare" && argc == 8) {
    const QImage a(QString::fromLocal8Bit(argv[2])), b(QString::fromLocal8Bit(argv[3]));
    const QRect area(atoi(argv[4]), atoi(argv[5]), atoi(argv[6]), atoi(argv[7]));
    if (a.isNull() || b.isNull() || !a.rect().contains(area) || !b.rect().contains(area)) return 1;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    std::printf("%d\n", differing);
    return 0;
  }
  const WId window = argc > 2 ? static_cast<WId>(QByteArray(argv[2]).toULongLong(nullptr, 0)) : 0;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  const QImage shot = screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) return 1;
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
  std::printf("%dx%d %zu", shot.width(), shot.height(), colours.size());
  for (int i = 3; i + 4 < argc; i += 5) {
    const QRgb wanted = 0xff000000u | QByteArray(argv[i]).toUInt(nullptr, 16);
    const QRect area = QRect(atoi(argv[i + 1]), atoi(argv[i + 2]), atoi(argv[i + 3]), atoi(argv[i + 4])).intersected(shot.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb p = shot.pixel(x, y);
        count += std::abs(qRed(p) - qRed(wanted)) + std::abs(qGreen(p) - qGreen(wanted)) + std::abs(qBlue(p) - qBlue(wanted)) <= 96;
      }
    std::printf(" %d", count);
  }
  std::printf("\n");
  return 0;
}
