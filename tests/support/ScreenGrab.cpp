// The whole-window tests' eyes.
//
// cizhen-screengrab OUT.png [WINDOW-ID [RRGGBB X Y W H]...]
// Saves a screenshot of the X display (or of one window) and prints its size and how many
// distinct colours it holds, so a script can tell a drawn window from a blank one; then, for
// every colour and rectangle given, how many pixels of the rectangle have nearly that colour
// (each channel sums to within 96 of it, as smoothed text is).
//
// cizhen-screengrab --compare A.png B.png [X Y W H] [--ignore X Y W H]... [--difference OUT.png]
// Prints how many pixels differ between two pictures of the same size: of the whole picture,
// or of the rectangle X Y W H, leaving out the pixels of every ignored rectangle (a blinking
// caret, a clock). --difference writes a picture of where they differ: B faded, the differing
// pixels magenta, the ignored rectangles tinted cyan. Pictures of different sizes, or that
// cannot be read, are reported on standard error and end the program with status 1.
//
// cizhen-screengrab --settle WINDOW-ID [--changed-from BEFORE.png] [--ignore X Y W H]... [--timeout SECONDS]
// Looks at the window twenty times a second until it has stayed the same for 0.4 seconds
// outside the ignored rectangles: an animation, the computer's turn or a repaint is over. With
// --changed-from it first waits until the window looks different from BEFORE.png (a click has
// taken effect). Status 0 once settled, 3 when the window has closed, 1 after the timeout (30 s
// unless given), with what it waited for on standard error.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

namespace {

// Which pixels two pictures are compared on: a rectangle (the whole picture unless given)
// without the ignored rectangles.
struct Region {
  std::optional<QRect> area;
  std::vector<QRect> ignored;

  bool counts(const QImage& picture, QPoint point) const {
    if (!area.value_or(picture.rect()).contains(point)) return false;
    for (const QRect& rectangle : ignored)
      if (rectangle.contains(point)) return false;
    return true;
  }
};

struct Options {
  std::vector<QString> words;  // what is not an option: files, a window, a rectangle
  Region region;
  QString differencePath, changedFrom;
  int timeoutSeconds = 30;
};

bool readRectangle(char** argv, int at, int argc, QRect& rectangle) {
  if (at + 4 > argc) return false;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    values[i] = static_cast<int>(std::strtol(argv[at + i], &end, 10));
    if (end == argv[at + i] || *end != '\0') return false;
  }
  rectangle = QRect(values[0], values[1], values[2], values[3]);
  return values[2] > 0 && values[3] > 0;
}

// The arguments after the mode: the options anywhere, the rest in order into `words`; a
// rectangle of four numbers after the words is the compared area.
std::optional<Options> parseOptions(int argc, char** argv, int wordCount) {
  Options options;
  QRect rectangle;
  for (int at = 2; at < argc;) {
    const QByteArray option(argv[at]);
    const bool hasValue = at + 1 < argc;
    if (option == "--ignore" && readRectangle(argv, at + 1, argc, rectangle)) {
      options.region.ignored.push_back(rectangle);
      at += 5;
    } else if (option == "--difference" && hasValue) {
      options.differencePath = QString::fromLocal8Bit(argv[at + 1]);
      at += 2;
    } else if (option == "--changed-from" && hasValue) {
      options.changedFrom = QString::fromLocal8Bit(argv[at + 1]);
      at += 2;
    } else if (option == "--timeout" && hasValue) {
      options.timeoutSeconds = std::atoi(argv[at + 1]);
      at += 2;
    } else if (static_cast<int>(options.words.size()) < wordCount && !option.startsWith("--")) {
      options.words.push_back(QString::fromLocal8Bit(argv[at]));
      ++at;
    } else if (!options.region.area && static_cast<int>(options.words.size()) == wordCount && readRectangle(argv, at, argc, rectangle)) {
      options.region.area = rectangle;
      at += 4;
    } else {
      return std::nullopt;
    }
  }
  if (static_cast<int>(options.words.size()) != wordCount) return std::nullopt;
  return options;
}

int countDiffering(const QImage& a, const QImage& b, const Region& region) {
  int differing = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) differing += region.counts(b, {x, y}) && a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

// A pixel of B, faded towards a tint, so that the differences stand out and the place stays known.
QRgb faded(QRgb pixel, QRgb tint) {
  const auto blend = [](int value, int towards) { return (value + 3 * towards) / 4; };
  return qRgb(blend(qRed(pixel), qRed(tint)), blend(qGreen(pixel), qGreen(tint)), blend(qBlue(pixel), qBlue(tint)));
}

QImage differencePicture(const QImage& a, const QImage& b, const Region& region) {
  QImage difference(b.size(), QImage::Format_RGB32);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const bool counted = region.counts(b, {x, y});
      const bool differs = counted && a.pixel(x, y) != b.pixel(x, y);
      difference.setPixel(x, y, differs ? qRgb(255, 0, 255) : faded(b.pixel(x, y), counted ? qRgb(255, 255, 255) : qRgb(0, 255, 255)));
    }
  return difference;
}

QImage readPicture(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

int compare(const Options& options) {
  const QImage a = readPicture(options.words[0]), b = readPicture(options.words[1]);
  if (a.isNull() || b.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(a.isNull() ? options.words[0] : options.words[1]));
    return 1;
  }
  if (a.size() != b.size()) {
    std::fprintf(stderr, "the pictures differ in size: %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
    return 1;
  }
  if (!a.rect().contains(options.region.area.value_or(a.rect()))) {
    std::fprintf(stderr, "the rectangle lies outside the %dx%d picture\n", a.width(), a.height());
    return 1;
  }
  if (!options.differencePath.isEmpty() && !differencePicture(a, b, options.region).save(options.differencePath)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(options.differencePath));
    return 1;
  }
  std::printf("%d\n", countDiffering(a, b, options.region));
  return 0;
}

WId windowId(const char* text) { return static_cast<WId>(QByteArray(text).toULongLong(nullptr, 0)); }

// The window as the screen shows it; a null picture once it has closed.
QImage shotOf(WId window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

bool alike(const QImage& a, const QImage& b, const Region& region) { return a.size() == b.size() && countDiffering(a, b, region) == 0; }

int settle(const Options& options) {
  const WId window = windowId(qPrintable(options.words[0]));
  constexpr int kLookMs = 50, kQuietMs = 400;
  QElapsedTimer clock;
  clock.start();
  const auto timedOut = [&](const char* what) {
    if (clock.elapsed() < options.timeoutSeconds * 1000LL) return false;
    std::fprintf(stderr, "waited %d s in vain for window %s %s\n", options.timeoutSeconds, qPrintable(options.words[0]), what);
    return true;
  };
  QImage shot = shotOf(window);
  if (!options.changedFrom.isEmpty()) {
    const QImage before = readPicture(options.changedFrom);
    while (!shot.isNull() && alike(before, shot, options.region)) {
      if (timedOut("to change")) return 1;
      QThread::msleep(kLookMs);
      shot = shotOf(window);
    }
  }
  QElapsedTimer quiet;
  quiet.start();
  while (!shot.isNull() && quiet.elapsed() < kQuietMs) {
    if (timedOut("to stop changing")) return 1;
    QThread::msleep(kLookMs);
    const QImage next = shotOf(window);
    if (!alike(shot, next, options.region)) quiet.restart();
    shot = next;
  }
  return shot.isNull() ? 3 : 0;
}

int grab(int argc, char** argv) {
  const QImage shot = shotOf(argc > 2 ? windowId(argv[2]) : 0);
  // Quality 0 is PNG's strongest compression: the pictures kept as references stay small.
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG", 0)) return 1;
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

}  // namespace

int main(int argc, char** argv) {
  const QByteArray mode(argc >= 2 ? argv[1] : "");
  if (mode == "--compare") {
    // Reading and writing pictures needs no display: a comparison starts quickly.
    QCoreApplication application(argc, argv);
    const std::optional<Options> options = parseOptions(argc, argv, 2);
    if (!options || !options->changedFrom.isEmpty()) {
      std::fputs("usage: cizhen-screengrab --compare A.png B.png [X Y W H] [--ignore X Y W H]... [--difference OUT.png]\n", stderr);
      return 2;
    }
    return compare(*options);
  }
  QGuiApplication application(argc, argv);
  if (mode == "--settle") {
    const std::optional<Options> options = parseOptions(argc, argv, 1);
    if (!options || options->region.area || !options->differencePath.isEmpty()) {
      std::fputs("usage: cizhen-screengrab --settle WINDOW-ID [--changed-from BEFORE.png] [--ignore X Y W H]... [--timeout SECONDS]\n",
                 stderr);
      return 2;
    }
    return settle(*options);
  }
  if (argc < 2 || mode.startsWith("--")) {
    std::fputs("usage: cizhen-screengrab OUT.png [WINDOW-ID [RRGGBB X Y W H]...]\n", stderr);
    return 2;
  }
  return grab(argc, argv);
}
