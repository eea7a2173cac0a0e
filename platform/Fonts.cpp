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
  // The second family supplies the Han glyphs where the first one has only Latin ones.
  const Mapping mappings[] = {
      {"黑体", {"WenQuanYi Zen Hei"}},
      {"华文行楷", {"AR PL KaitiM GB", "WenQuanYi Zen Hei"}},
      {"宋体", {"AR PL SungtiL GB", "WenQuanYi Zen Hei"}},
      {"华文中宋", {"DejaVu Serif", "AR PL UMing CN", "WenQuanYi Zen Hei"}},
      {"华文细黑", {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei"}},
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
