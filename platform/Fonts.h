#pragma once
// The game names its fonts as a Chinese Windows desktop knows them. Each name is mapped to a
// free font from Debian, chosen so that the four board fonts look different from each other.

#include <QFont>
#include <QString>

namespace cizhen {

// Call once after the application object exists.
void installFontSubstitutions();

// Font sizes are points at 96 dots per inch, so a drawing is the same on every screen.
int pointsToPixels(int points);

// A font of the given name and size in points.
QFont gameFont(const QString& name, int points);

// A font of the given name and size in pixels (window controls give their fonts in pixels).
QFont gameFontPixels(const QString& name, int pixels);

}  // namespace cizhen
