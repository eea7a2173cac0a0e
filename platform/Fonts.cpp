#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>
#include <cmath>

namespace cizhen {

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
}

int pointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont gameFont(const QString& name, int points) { return gameFontPixels(name, pointsToPixels(points)); }

QFont gameFontPixels(const QString& name, int pixels) {
  QFont font(name);
  font.setPixelSize(pixels > 0 ? pixels : 1);
  return font;
}

}  // namespace cizhen
