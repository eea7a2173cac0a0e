#pragma once
// The game names its fonts as a Chinese Windows desktop knows them. Each name is mapped to a
// free font from Debian, chosen so that the four board fonts look different from each other.

#include <QFont>
#include <QString>

namespace cizhen {

// Call once after the application object exists.
void installFontSubstitutions();

// The font as the player sees it drawn: its name followed by the kind of Chinese face that
// stands in for it on this machine, e.g. "华文行楷（楷体）", or "华文行楷（黑体）" where no kai
// face is installed; "宋体" alone where a song face draws it. A face the game does not know is
// named by its family.
QString drawnFontName(const QString& name);

// Font sizes are points at 96 dots per inch, so a drawing is the same on every screen.
int pointsToPixels(int points);

// A font of the given name and size in points.
QFont gameFont(const QString& name, int points);

// A font of the given name and size in pixels (window controls give their fonts in pixels).
QFont gameFontPixels(const QString& name, int pixels);

}  // namespace cizhen
