#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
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
  // a Chinese face: a brush (kai) style, a Times-like song, a wide bookman with a ming, a narrow
  // sans. (A schoolbook face for the ming drew the words much as the bold kai's Palatino does.)
  // The wide faces keep their look; a word line wider than its cell is drawn squeezed
  // sideways to fit (the board's word lines), so no face has to be narrow.
  const Mapping mappings[] = {
      {"黑体", {"WenQuanYi Zen Hei"}},
      {"华文行楷", {"P052", "AR PL KaitiM GB", "WenQuanYi Zen Hei"}},
      {"宋体", {"Nimbus Roman", "AR PL SungtiL GB", "WenQuanYi Zen Hei"}},
      {"华文中宋", {"URW Bookman", "AR PL UMing CN", "WenQuanYi Zen Hei"}},
      {"华文细黑", {"Nimbus Sans Narrow", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"}},
  };
  for (const Mapping& mapping : mappings) QFont::insertSubstitutions(QString::fromUtf8(mapping.name), mapping.families);
  ResolvedFamilies& resolved = resolvedFamilies();
  QMutexLocker locker(&resolved.lock);
  resolved.families.clear();
}

namespace {

// The kinds of the Chinese faces the substitutions above name, as a Chinese reader calls them.
QString kindOfFace(const QString& family) {
  struct Kind {
    const char* family;
    const char* kind;
  };
  const Kind kinds[] = {
      {"AR PL KaitiM GB", "楷体"},     {"AR PL UKai CN", "楷体"},     {"AR PL SungtiL GB", "宋体"},    {"AR PL UMing CN", "明体"},
      {"WenQuanYi Micro Hei", "黑体"}, {"WenQuanYi Zen Hei", "黑体"}, {"Droid Sans Fallback", "黑体"},
  };
  for (const Kind& entry : kinds)
    if (family.compare(QLatin1String(entry.family), Qt::CaseInsensitive) == 0) return QString::fromUtf8(entry.kind);
  return family;
}

// The first face, in the order the font asks for them, that is installed and writes Chinese:
// the one its Chinese characters are drawn in.
QString chineseFaceOf(const QString& name) {
  QStringList candidates = QFont::substitutes(name);
  candidates.prepend(name);
  for (const QString& family : candidates)
    if (QFontDatabase::hasFamily(family) && QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese)) return family;
  return {};
}

}  // namespace

QString drawnFontName(const QString& name) {
  const QString face = chineseFaceOf(name);
  // No face of the list writes Chinese: the characters come from whatever fontconfig falls
  // back on, and only the name is said.
  const QString kind = face.isEmpty() ? name : kindOfFace(face);
  return kind == name ? name : QStringLiteral("%1（%2）").arg(name, kind);
}

int pointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont gameFont(const QString& name, int points) { return gameFontPixels(name, pointsToPixels(points)); }

QFont gameFontPixels(const QString& name, int pixels) {
  QFont font(familyToAskFor(name));
  font.setPixelSize(pixels > 0 ? pixels : 1);
  return font;
}

}  // namespace cizhen
