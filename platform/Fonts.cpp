#include "platform/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <cmath>

namespace cizhen {

namespace {

// The family Qt settles on for each name with a single substitute, found once per run (fonts are
// made on more than one thread, so the table has a lock).
struct ResolvedFamilies {
  QMutex lock;
  QHash<QString, QString> families;
};

ResolvedFamilies& resolvedFamilies() {
  static ResolvedFamilies resolved;
  return resolved;
}

// A name that stands for one free face (黑体, the face of the windows' own text) is asked for by
// the name of the family it comes to. Qt would otherwise look for the missing name and work out
// fallbacks for it and for its substitute at every size, style and script, which took a few
// milliseconds of the start window's start-up. The face and its fallbacks stay the same: the
// single substitute comes first either way, and the fallbacks after it are that face's own.
// A name with several substitutes keeps them, since its later ones draw what the first cannot.
QString familyToAskFor(const QString& name) {
  if (QFont::substitutes(name).size() != 1) return name;
  ResolvedFamilies& resolved = resolvedFamilies();
  QMutexLocker locker(&resolved.lock);
  auto found = resolved.families.constFind(name);
  if (found == resolved.families.constEnd()) found = resolved.families.insert(name, QFontInfo(QFont(name)).family());
  return *found;
}

}  // namespace

void installFontSubstitutions() {
  struct Mapping {
    const char* name;
    QStringList families;
  };
  // The board shows English words, so each board font pairs a Latin face of its own style with
  // a Chinese face: a brush (kai) style, a Times-like song, a heavy schoolbook ming, a narrow
  // sans. The wide faces keep their look; a word line wider than its cell is drawn squeezed
  // sideways to fit (the board's word lines), so no face has to be narrow.
  const Mapping mappings[] = {
      {"黑体", {"WenQuanYi Zen Hei"}},
      {"华文行楷", {"P052", "AR PL KaitiM GB", "WenQuanYi Zen Hei"}},
      {"宋体", {"Nimbus Roman", "AR PL SungtiL GB", "WenQuanYi Zen Hei"}},
      {"华文中宋", {"C059", "AR PL UMing CN", "WenQuanYi Zen Hei"}},
      {"华文细黑", {"Nimbus Sans Narrow", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"}},
  };
  for (const Mapping& mapping : mappings) QFont::insertSubstitutions(QString::fromUtf8(mapping.name), mapping.families);
  ResolvedFamilies& resolved = resolvedFamilies();
  QMutexLocker locker(&resolved.lock);
  resolved.families.clear();
}

int pointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont gameFont(const QString& name, int points) { return gameFontPixels(name, pointsToPixels(points)); }

QFont gameFontPixels(const QString& name, int pixels) {
  QFont font(familyToAskFor(name));
  font.setPixelSize(pixels > 0 ? pixels : 1);
  return font;
}

}  // namespace cizhen
